#pragma once

#include "engine/core/SceneObject.h"

namespace Content {

/// Everything outside the ring road: the promenade and the sea, the woods, the invisible walls, and the country
/// beyond them.
void BuildCityEdge(Engine::Ref<Engine::SceneObject> parent);

}  // namespace Content
