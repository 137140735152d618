/*
 * Declares a hit target that keeps a damage sum and a clock: OnHit feeds the sum, EachStep runs
 * the clock and empties both.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

/// A training dummy that logs the damage it takes per second.
class DPSMeter : public Game::Character::CharacterController::HitEntity {
public:
    // Must be above 0, as the sum is divided by it: 500 damage in 10 seconds logs 50.
    float time = 10.0f;  ///< Seconds per measurement.

    void OnHit(Game::Character::CharacterController::DamageType damageType,
               Engine::Ref<Game::Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;

    void EachStep() override;

private:
    float curDmg = 0.0f;
    float timer = 0.0f;
    // Holds the clock at 0 until the first hit.
    bool TimerStarted = false;
};
