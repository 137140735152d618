#pragma once

#include "engine/core/Asset.h"
#include "game/player/damage/Defence.h"

namespace Game::Mission::Boss {

/// How tough a boss is.
class HitEntityConfig : public Engine::Asset {
public:
    float m_BaseHp = 0.0f;
    float m_BaseHpRegen = 0.0f;  ///< Per second.
    Game::Character::CharacterController::Defence m_BaseDefence;
};

}  // namespace Game::Mission::Boss
