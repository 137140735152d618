/*
 * Describes a shot that does not travel: its damage falls due at the moment of Init, around the
 * place where it was created.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/player/damage/DamageType.h"
#include "game/quests/boss/attacks/ShotWeapon.h"

namespace Game::Mission::Boss {

class BossManager;

/// A blast on the spot.
class SmashShot : public ShotWeapon {
public:
    float m_Damage = 100.0f;
    // Only how long the object remains; the damage is dealt once, however long this is.
    float m_MaxLifeTime = 2.0f;      ///< Seconds.
    float m_ExplosionRadius = 5.0f;  ///< Metres.
    Game::Character::CharacterController::DamageType dmgType{};

    void Init(float damageMul, Engine::Ref<BossManager> manager) override;
    void Cast();

    void WhenStarted() override;
};

}  // namespace Game::Mission::Boss
