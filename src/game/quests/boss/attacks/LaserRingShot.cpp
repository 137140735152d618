/*
 * Releases a row of shots from the boss's eyes, one every half second, through a routine that Init
 * starts.
 */
#include "game/quests/boss/attacks/LaserRingShot.h"

#include "game/quests/boss/ai/StateController.h"
#include "game/quests/boss/body/BossManager.h"

namespace Game::Mission::Boss {

using namespace Engine;

void LaserRingShot::WhenStarted() {
    Destroy(Object(), m_MaxLifeTime);
}

void LaserRingShot::Init(float damageMul, Ref<BossManager> manager) {
    StartRoutine(Spawn(damageMul, manager));
}

Routine LaserRingShot::Spawn(float damageMul, Ref<BossManager> manager) {
    constexpr float ShotPeriod = 0.5f;  // Seconds.
    // The manager is tested before each shot, as it is used anew after every wait.
    while (manager && countShot > 0) {
        // Read for each shot, so the volley follows the boss as he moves.
        const Vec3 eyes = manager->m_StateController->eyes->Position();
        Instantiate(m_ShotPrefab, eyes, Quat::Identity)->Init(damageMul, manager);
        // With 5 to fire, shots leave at 0, 0.5, 1, 1.5 and 2 seconds.
        --countShot;
        co_await Seconds(ShotPeriod);
    }
}

}  // namespace Game::Mission::Boss
