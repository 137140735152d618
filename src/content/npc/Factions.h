#pragma once

#include "engine/core/SceneObject.h"

namespace Content {

/// The `FactionsManager` with the tables of who likes whom, on a new child of `parent`.
void AddFactions(Engine::Ref<Engine::SceneObject> parent);

}  // namespace Content
