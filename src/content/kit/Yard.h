#pragma once

#include <functional>

#include "content/kit/MeshBuilder.h"
#include "engine/Forward.h"

namespace Content {

/// Lights a clear day and lays a square of solid grass ground, `side` metres across, centred on the origin with
/// its top at height 0. Whatever `paintMarkings` paints goes into the lawn's mesh, over the grass.
Engine::Ref<Engine::SceneObject> AddSunlitYard(float side, const std::function<void(MeshBuilder&)>& paintMarkings = {});

}  // namespace Content
