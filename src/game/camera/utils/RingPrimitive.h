#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Game::Character::Utils {

/// Builds the flat ring that shows a camera's dead zone.
class RingPrimitive {
public:
    static Engine::Ref<Engine::SceneObject> Create(float radiusA, float radiusB, float thickness, int segments,
                                                   Engine::Color color);
    static void Generate(Engine::Ref<Engine::SceneObject> ring, float radiusA, float radiusB, float thickness,
                         int segments);
};

}  // namespace Game::Character::Utils
