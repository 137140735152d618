#pragma once

#include "engine/core/SceneObject.h"

namespace Content {

/// A signal for every road into every junction that has lights.
void AddTrafficLights(Engine::Ref<Engine::SceneObject> parent);

}  // namespace Content
