/*
 * Teleports the player as soon as the task starts and moves on in the same call, but only if the
 * teleport reports success; otherwise the task stays current.
 */
#include "game/quests/tasks/TeleportPlayerToPositionTask.h"

#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/BaseTask.h"

using Game::Character::PlayerInteractionsManager;

namespace Game::GlobalComponent::Qwest {

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    const auto player = PlayerInteractionsManager::Instance();
    if (player && player->TeleportPlayerToPosition(targetPosition, targetRotarion)) MoveOn();
}

}  // namespace Game::GlobalComponent::Qwest
