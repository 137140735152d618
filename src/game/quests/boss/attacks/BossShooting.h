#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Mission::Boss {

class BossAnimationController;
class BossManager;
class BossWeapon;

/// Starts a boss's attacks and fires them when the clip says so.
class BossShooting : public Engine::Component {
public:
    Engine::Ref<BossAnimationController> m_AnimationController;
    Engine::Ref<BossManager> manager;
    std::vector<Engine::Ref<BossWeapon>> weapons;
    Engine::Ref<Engine::AudioSource> m_ShootingAudio;

    void Atack(int weaponIndex);
    void ActionHandler();

private:
    int m_WeaponIndex = 0;
};

}  // namespace Game::Mission::Boss
