#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Game::GlobalComponent {

/// The look of one type of on-screen target mark.
struct MarkDetails {
    std::string markType;
    Engine::Ref<Engine::Sprite> icon;
    Engine::Color color;
    Engine::Vec3 scale;
    Engine::Vec2 offset;        ///< Metres from the target along world x and y.
    float hideDistance = 0.0f;  ///< Metres; a nearer target shows no mark. 0 never hides.
};

}  // namespace Game::GlobalComponent
