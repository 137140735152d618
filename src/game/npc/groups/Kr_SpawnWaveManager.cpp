/*
 * Counts finish events from its spawners and raises its own once the count reaches their number.
 * Enabling restarts the count; with three spawners, the third event completes the wave.
 */
#include "game/npc/groups/Kr_SpawnWaveManager.h"

#include "engine/core/Containers.h"
#include "game/quests/scenery/Spawner.h"

namespace Kr::Scripts {

void Kr_SpawnWaveManager::WhenEnabled() {
    countFinshed = 0;
    for (const auto& spawner : Spawners) spawner->onFinishEvent.Add(this, &Kr_SpawnWaveManager::OnFinishSpawner);
}

void Kr_SpawnWaveManager::WhenDisabled() {
    for (const auto& spawner : Spawners) {
        // A spawner may have been destroyed before the manager is disabled, hence the test.
        if (spawner) spawner->onFinishEvent.Remove(this, &Kr_SpawnWaveManager::OnFinishSpawner);
    }
}

void Kr_SpawnWaveManager::OnFinishSpawner() {
    if (++countFinshed >= Engine::SizeOf(Spawners)) onFinishEvent.Raise();
}

}  // namespace Kr::Scripts
