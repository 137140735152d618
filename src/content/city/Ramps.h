#pragma once

#include "engine/core/SceneObject.h"

namespace Content {

/// Builds the ramps of `Places::Ramps()` under `city`: concrete wedges with a lip that throws the hero's car into the
/// air along the ramp.
void AddRamps(Engine::Ref<Engine::SceneObject> city);

}  // namespace Content
