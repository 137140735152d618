/*
 * Extends the shared hit entity with what a boss needs: set-up from a config, health as a
 * fraction, and a record of the last hit that had an owner. Setup has to run before the health
 * fraction or the death event is of use.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Mission::Boss {

class HitEntityConfig;

/// A boss's health, which remembers the last attack.
class BossHitEntity : public Game::Character::CharacterController::HitEntity {
public:
    Engine::Event<> m_DieEvent;
    // Where the attacker stood at the moment of the hit; it does not follow them afterwards.
    Engine::Vec3 m_ChaserPosition;
    // On the clock of Time::Now(); it stays 0 until the first hit with an owner.
    float m_LastHitTime = 0.0f;

    void Setup(Engine::Ref<HitEntityConfig> config);
    float GetHpStatus() const;
    void CaseDieEvent();
    void OnHit(Game::Character::CharacterController::DamageType damageType,
               Engine::Ref<Game::Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;

    void EachStep() override;
    void WhenDisabled() override;
};

}  // namespace Game::Mission::Boss
