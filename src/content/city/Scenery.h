#pragma once

#include "engine/core/SceneObject.h"

namespace Content {

/// Builds all of the city that never moves, with its colliders, under a new root "City".
Engine::Ref<Engine::SceneObject> BuildScenery();

/// Adds the navigation surface over the roads, the land and the sea, around the scenery's colliders.
Engine::Ref<Engine::NavSurface> AddCityNavigation(Engine::Ref<Engine::SceneObject> scenery);

}  // namespace Content
