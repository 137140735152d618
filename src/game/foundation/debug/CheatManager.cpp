/*
 * Grants health, money, gems and experience, and offers debug actions for stamina, cameras, tasks
 * and teleporting. WhenStarted looks up the player and the map, which AddHealth, ResetStamina and
 * Teleport then use, so it has to run before them. The other actions ask for their managers at
 * each call.
 */
#include "game/foundation/debug/CheatManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamerasConfig.h"
#include "game/foundation/registry/GameManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/ui/minimap/MiniMap.h"

namespace Game::Character::Cheats {

using namespace Engine;

void CheatManager::WhenStarted() {
    player = PlayerInteractionsManager::Instance()->Player();
    miniMap = MiniMap::MiniMap::Instance();
    // This call only counts, since i starts at 0.
    AutoCheat();
}

void CheatManager::AutoCheat() {
    constexpr int CallsBetweenGrants = 30;
    // The old value of i is compared, so starting from 0 the first 31 calls only count and the
    // 32nd grants everything and starts over.
    if (i++ <= CallsBetweenGrants) return;
    i = 0;
    AddHealth();
    AddMoney();
    AddGems();
    AddExperience();
}

void CheatManager::AddHealth() {
    const auto health = static_cast<float>(healthForAdd);
    player->Health->Setup(health, health);
}

void CheatManager::AddMoney() {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, moneyForAdd);
}

void CheatManager::AddGems() {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Gems, GemsForAdd);
}

void CheatManager::AddExperience() {
    Stats::LevelManager::Instance()->AddExperience(expForAdd, false);
}

void CheatManager::ResetStamina() {
    player->stats.stamina.Setup();
}

void CheatManager::ChangeCameraConfig() {
    // As config starts out false, the first switch selects SecondConfig.
    ChangeCameraConfig(!config);
}

void CheatManager::ChangeCameraConfig(bool value) {
    CameraManager::Instance()->SetMultiCamerasConfig(value ? SecondConfig : FirstConfig);
    config = value;
}

void CheatManager::CompleteTask() {
    if (const auto quest = GlobalComponent::Qwest::GameEventManager::Instance()->MarkedQwest) {
        // NextTask is locked for the call, so MoveToTask receives an empty pointer when no next
        // task is left.
        if (const auto task = quest->GetCurrentTask()) quest->MoveToTask(task->NextTask.lock());
    } else if (Managers::GameManager::ShowDebugs) {
        Log::Info("no marked qwest");
    }
}

void CheatManager::Teleport() {
    constexpr float DropHeight = 1000;  // Metres.
    // The ray starts well above the mark, at 1020 for a mark at height 20, so that it also meets
    // ground lying higher than the mark. Without a hit the player stays where he is.
    const auto ground = Physics::Raycast({miniMap->UserMark->Position() + Vec3::Up * DropHeight, Vec3::Down});
    const auto interactions = PlayerInteractionsManager::Instance();
    if (ground && interactions) interactions->TeleportPlayerToPosition(ground->Point);
}

}  // namespace Game::Character::Cheats
