#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/boss/attacks/BossWeapon.h"

namespace Game::Mission::Boss {

class BossManager;
class ShotWeapon;

/// An attack that releases one shot and then reloads.
class Smash : public BossWeapon {
public:
    float reloadTime = 1.0f;  ///< Seconds.
    Engine::Ref<Engine::SceneObject> m_ShotPosition;
    Engine::Ref<ShotWeapon> m_ShotPrefab;

    void Shot(float damageMul, Engine::Ref<BossManager> manager) override;
    bool IsReady() const override;

private:
    float lastShotTime = 0.0f;  ///< The game time from which it is ready again.
};

}  // namespace Game::Mission::Boss
