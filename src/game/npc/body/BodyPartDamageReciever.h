#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

/// A hit box that passes its hits on, scaled, to the character it belongs to.
class BodyPartDamageReciever : public Character::CharacterController::HitEntity {
public:
    Engine::Ref<Character::CharacterController::HitEntity> RerouteEntity;
    float DamageCounter = 1.0f;  ///< Multiplies the damage.

    void OnHit(Character::CharacterController::DamageType damageType,
               Engine::Ref<Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
};

}  // namespace Game::Enemy
