/*
 * Places a pooled point in the world and waits for the player to bring a fitting vehicle to it.
 * The task needs the player at the wheel: starting on foot, leaving the vehicle or dying falls
 * back. Arrival goes through Advance(), which a derived class can replace. However the point goes
 * back to the pool, the hook set in PlacePoint() clears the links between it and the task.
 */
#include "game/quests/tasks/DriveToPointTask.h"

#include <utility>

#include "game/economy/achievements/DethType.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestVehiclePoint.h"
#include "game/quests/tasks/VehicleMatch.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;

namespace Game::GlobalComponent::Qwest {

void DriveToPointTask::TaskStart() {
    // Checked before anything is set up, so falling back here leaves no point behind.
    if (!PlayerInteractionsManager::Instance()->IsDrivingAVehicle()) return FallBack();
    BaseTask::TaskStart();
    PlacePoint();
}

void DriveToPointTask::PlacePoint() {
    const auto hub = GameEventManager::Instance();
    point = PoolManager::Instance()->GetFromPool(hub->QwestVehiclePointPrefab, PointPosition);
    PoolManager::Instance()->AddBeforeReturnEvent(point, Guarded(this, [this](Ref<SceneObject>) {
                                                      Target = nullptr;
                                                      // Empties `point` first and then clears the task on
                                                      // the old object, so neither side keeps a link to
                                                      // the other.
                                                      std::exchange(point, Ref<QwestVehiclePoint>())->Task = nullptr;
                                                  }));
    point->Task = shared_from_this();
    point->SetRadius(PointRadius);
    Target = point->Object();
    Target->SetParent(hub->Object());
}

void DriveToPointTask::PlayerDeadEvent(DethType) {
    FallBack();
}

void DriveToPointTask::PointReachedByVehicleEvent(Vec3, std::shared_ptr<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    // Events from points that belong to other tasks are ignored, as are vehicles that do not
    // match.
    if (task.get() == this && CheckCondition(vehicle)) Advance();
}

void DriveToPointTask::GetOutVehicleEvent(Ref<DrivableVehicle>) {
    FallBack();
}

void DriveToPointTask::Finished(bool onSucces) {
    // `point` is empty if the task never placed one or if it has already been returned, so it is
    // not returned twice.
    if (point) PoolManager::Instance()->ReturnToPool(point);
    BaseTask::Finished(onSucces);
}

void DriveToPointTask::Advance() {
    MoveOn();
}

bool DriveToPointTask::CheckCondition(Ref<DrivableVehicle> vehicle) const {
    // The same test serves the name and the type, both taken from the task's settings.
    return VehicleMatches(vehicle, SpecificVehicleName, VehicleType);
}

}  // namespace Game::GlobalComponent::Qwest
