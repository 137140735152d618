#pragma once

#include "engine/render/Light.h"

namespace Content {

/// Sets the environment to a clear day with a few clouds and light fog.
void SetDaylight();
/// Puts the afternoon sun on the object, and turns the object to shine the right way.
Engine::Ref<Engine::Light> AddSun(Engine::Ref<Engine::SceneObject> object);

}  // namespace Content
