/*
 * Creates one shot at a set place and blocks the next until the reload time has passed.
 */
#include "game/quests/boss/attacks/Smash.h"

#include "engine/core/Time.h"
#include "game/quests/boss/attacks/ShotWeapon.h"

namespace Game::Mission::Boss {

using namespace Engine;

bool Smash::IsReady() const {
    return Time::Now() > lastShotTime;
}

void Smash::Shot(float damageMul, Ref<BossManager> manager) {
    if (!IsReady()) return;
    // Fired at 10 with a reload of 1, it is ready again just after 11.
    lastShotTime = Time::Now() + reloadTime;
    if (manager) Instantiate(m_ShotPrefab, m_ShotPosition->Position(), Quat::Identity)->Init(damageMul, manager);
}

}  // namespace Game::Mission::Boss
