/*
 * Lets a weapon that releases a single ShotWeapon release several, by being one itself and
 * creating the others.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/quests/boss/attacks/ShotWeapon.h"

namespace Game::Mission::Boss {

class BossManager;

/// A volley of other shots.
class LaserRingShot : public ShotWeapon {
public:
    // Counts down as shots leave, so a second Init goes on from what is left.
    int countShot = 5;
    float m_MaxLifeTime = 15.0f;  ///< Seconds.
    Engine::Ref<ShotWeapon> m_ShotPrefab;
    bool active = false;

    void Init(float damageMul, Engine::Ref<BossManager> manager) override;
    void Cast(float damageMul, Engine::Ref<BossManager> manager) { Init(damageMul, manager); }
    Engine::Routine Spawn(float damageMul, Engine::Ref<BossManager> manager);

    void WhenStarted() override;
};

}  // namespace Game::Mission::Boss
