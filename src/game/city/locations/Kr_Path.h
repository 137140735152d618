#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "game/city/locations/KrLocation.h"

namespace Kr::Scripts {

/// A named line of points.
class Kr_Path : public KrLocation {
public:
    std::vector<Engine::Vec3> points{Engine::Vec3{}};

    void OnEnter(Engine::Ref<Engine::SceneObject> /*other*/) override {}
    void OnExit(Engine::Ref<Engine::SceneObject> /*other*/) override {}
};

}  // namespace Kr::Scripts
