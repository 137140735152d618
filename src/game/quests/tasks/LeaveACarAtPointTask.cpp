/*
 * Runs a parking task in which arriving only starts a dialog, and getting out decides the result.
 * A fitting vehicle left within Range moves the quest on and is then cleared from the world; any
 * other exit falls back.
 */
#include "game/quests/tasks/LeaveACarAtPointTask.h"

#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/VehicleMatch.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerManager;
using Game::Vehicle::DrivableVehicle;

namespace Game::GlobalComponent::Qwest {

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    // The point is placed only for a player who is already driving.
    if (!PlayerInteractionsManager::Instance()->IsDrivingAVehicle()) return FallBack();
    PlacePoint();
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, std::shared_ptr<BaseTask> task,
                                                      Ref<DrivableVehicle> vehicle) {
    if (task.get() == this && VehicleMatches(vehicle, SpecificVehicleName)) StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    // The limit itself is too far: with Range 5, a car at 4.9 m counts and one at 5 m falls back.
    if (!CheckCondition(vehicle) || Vec3::Distance(vehicle->Object().Position(), PointPosition) >= Range)
        return FallBack();
    PlayerInteractionsManager::Instance()->StartRoutine(ReturnVehicleToPool(vehicle));
    MoveOn();
}

// Static and run by the interactions manager, so it needs nothing of the task, which has moved on
// by then. It waits until the player no longer hangs under the vehicle, or he would go away with
// it. The vehicle is tested again after each wait, as it may vanish meanwhile. One that the pool
// does not take is destroyed.
Routine LeaveACarAtPointTask::ReturnVehicleToPool(Ref<DrivableVehicle> vehicle) {
    const auto player = PlayerManager::Instance()->Player;
    while (vehicle && player->Object().IsUnder(vehicle->Object())) co_await NextFrame();
    if (vehicle && !player->IsTransformer && !PoolManager::Instance()->ReturnToPool(vehicle))
        Destroy(vehicle->Object());
}

}  // namespace Game::GlobalComponent::Qwest
