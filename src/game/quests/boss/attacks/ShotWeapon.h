#pragma once

#include "engine/core/Component.h"
#include "game/player/damage/DamageType.h"

namespace Game::Mission::Boss {

class BossManager;

/// What an attack releases.
class ShotWeapon : public Engine::Component {
public:
    virtual void Init(float damageMul, Engine::Ref<BossManager> manager) = 0;

protected:
    /// Hurts the player when he is nearer to this than `radius` metres.
    void Blast(Game::Character::CharacterController::DamageType type, float damage, float radius) const;
};

}  // namespace Game::Mission::Boss
