/*
 * Sends a quest car along the waypoints and makes it the target to follow. The outcome comes from
 * two events: the timer running out moves the quest on, and getting too far away fails it.
 */
#include "game/quests/tasks/SpyingTask.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Traffic::TrafficManager;

namespace Game::GlobalComponent::Qwest {

void SpyingTask::TaskStart() {
    BaseTask::TaskStart();
    // The car starts facing along its first leg: from (0,0,0) to (10,0,0) gives (1,0,0). With
    // fewer than two waypoints, at() throws.
    const Vec3 heading = (WayPoints.at(1) - WayPoints.at(0)).Normalized();
    const auto model = GameEventManager::Instance()->SpyingQuestVehiclePrefab;
    Target = TrafficManager::Instance()->SpawnQuestCar(model, WayPoints.front(), heading, WayPoints)->Object();
}

void SpyingTask::QuestTimerEvent() {
    MoveOn();
    GameEventManager::Instance()->SpyingQuestFailed();  // Only sends the car away, now that the task is over.
}

void SpyingTask::ToFarFromQuestTargetEvent() {
    FailQwest();
}

}  // namespace Game::GlobalComponent::Qwest
