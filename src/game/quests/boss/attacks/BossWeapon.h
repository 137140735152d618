/*
 * Sets out what BossShooting needs from a weapon: two clips, a readiness test and the shot.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Mission::Boss {

class BossManager;

/// One of a boss's attacks.
class BossWeapon : public Engine::Component {
public:
    // Without it Atack does not start the attack.
    Engine::Ref<Engine::AnimationClip> weaponAnimationClip;
    Engine::Ref<Engine::AudioClip> weaponShotClip;

    virtual void Shot(float damageMul, Engine::Ref<BossManager> manager) = 0;
    virtual bool IsReady() const = 0;
};

}  // namespace Game::Mission::Boss
