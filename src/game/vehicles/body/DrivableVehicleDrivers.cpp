/*
 * Handles who sits in the vehicle and which controller drives it. Drive puts a pooled controller
 * in place of the simple model, and GetOut or CancelDriving clears the driver and lets the
 * controller go. A controller may finish its exit later, so the callbacks compare the one they
 * were made for with the current one before they touch the vehicle. Dummy drivers come from the
 * same pool, and a hook on their return clears the seat.
 */
#include "game/vehicles/body/DrivableVehicle.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/crowd/HumanStorageCategory.h"
#include "game/player/body/Player.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/PlayerEnterVehicleEvent.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/effects/Outline.h"
#include "packages/events/Bus.h"
#include "packages/markers/Marker.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::Traffic::TrafficDriver;
using Kr::Scripts::HumanStorageCategory;

// An autopilot bars entry unless its DriverExit is set, and any blockInteractVehicle above zero
// does too.
bool DrivableVehicle::IsAbleToEnter() {
    return MainRigidbody() && !isTransformer && blockInteractVehicle <= 0 && (!autoPilot || autoPilot->DriverExit);
}

// Compares the distances to two points one unit to either side. A point 3 units to the left is 4
// from the right one and 2 from the left one, so the result is true; a point exactly in the middle
// counts as right.
bool DrivableVehicle::PointOnTheLeft(Vec3 point) {
    const Vec3 position = Object().Position();
    const Vec3 right = Object().Right();
    return Vec3::Distance(position + right, point) > Vec3::Distance(position - right, point);
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) {
    return VehiclePoints.EnterFromPositions.at(toLeft ? 1 : 0)->Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<SceneObject> /*driver*/, Vec3& offset,
                                          bool horizontalCheckOnly) {
    const Vec3 centre = GetExitPosition(true) + Vec3::Up * (VehicleSpecificPrefab->MaxHeight / 2);
    bool blocked = Physics::AnyInSphere(centre, AverageHumanRadius, blockedLayerMask);
    if (!blocked && !horizontalCheckOnly) {
        const Vec3 halfPerson{AverageHumanRadius, AverageHumanHeight / 2, AverageHumanRadius};
        const Vec3 waist = VehiclePoints.EnterFromPositions.at(0)->Position() + Vec3::Up * halfPerson.y;
        blocked = Physics::AnyInBox(waist, halfPerson, Object().Rotation(), blockedLayerMask);
    }

    // A free door gives an offset to the left. Otherwise a ray towards the right chooses: a hit
    // within ExitRightMinDistance leaves only the way up, and no hit means the right side. The
    // result still says blocked when another way was found, so callers must read offset as well.
    const Vec3 right = Object().Right();
    if (!blocked) {
        offset = -right * ExitLeftMinDistance;
    } else if (Physics::Raycast({centre, right}, ExitRightMinDistance, blockedLayerMask)) {
        offset = Vec3::Up * ExitUpMinDistance;
    } else {
        offset = right * ExitRightMinDistance;
    }
    return blocked;
}

// Looks only at the first point of each slot and leaves out slot 0. Returns null when there is no
// further slot or all doors are 9999 or more away; of two equally near doors the earlier slot
// wins.
Ref<SceneObject> DrivableVehicle::GetClosetPoint(Ref<SceneObject> target) const {
    constexpr float Reach = 9999;
    Ref<SceneObject> nearest;
    float nearestDistance = Reach;
    for (int slot = 1; slot < VehiclePoints.CountSlot(); ++slot) {
        const auto door = VehiclePoints.EnterFromPositions.at(slot * VehiclePointsContainer::CountPointInSlot);
        const float distance = Vec3::Distance(door->Position(), target->Position());
        if (distance < nearestDistance) {
            nearest = door;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Binds the controller before anybody drives; Drive then finds it and does not bind a second one.
void DrivableVehicle::PreloadController() {
    ShowOwnerMarks(false);
    BindController();
}

void DrivableVehicle::BindController() {
    // Kept from before mounting and Init and put back at the end, so neither can leave the vehicle
    // turned.
    const Quat rotation = Object().LocalRotation();
    const auto pool = PoolManager::Instance();
    controller = pool->GetFromPool<VehicleController>(VehicleControllerPrefab);
    // When the controller goes back to the pool the simple model returns, except in two cases: a
    // newer controller already stands in its place, or the vehicle is a wreck whose status has
    // DestroyReplace and an Explosion.
    pool->AddBeforeReturnEvent(controller, Guarded(this, [this](Ref<SceneObject> returned) {
                                   const bool replaced = controller && returned != controller->Object();
                                   const bool wrecked = vehStatus && vehStatus->IsDead() && vehStatus->DestroyReplace &&
                                                        vehStatus->Explosion;
                                   if (!replaced && !wrecked) SetSimpleModelActive(true);
                               }));
    Driving::Mount(controller->Object(), Object());
    controller->Init(this);
    SetSimpleModelActive(false);
    ShowWheel(true);
    Object().SetLocalRotation(rotation);
}

void DrivableVehicle::Drive(Ref<Player> driver) {
    ::Events::Bus::Raise(PlayerEnterVehicleEvent{this, true});
    (CurrentDriver ? onPlayerForceEnterEvent : onPlayerEnterEvent).Raise();
    EnableDriving();
    ChangeSubstrate(false);
    // First-time set-up of the status; the lines below use vehStatus directly and rely on it being
    // filled here.
    if (!vehStatus) VehStatus()->Initialization(true, true);
    vehStatus->SetCameraIgnoreCollision();
    vehStatus->Faction = driver->Faction;
    // The drive starts from a standstill, whatever speed the vehicle had in traffic.
    MainRigidbody()->SetVelocity(Vec3::Zero);
    if (VehicleControllerPrefab && !controller) BindController();
    PoolManager::Instance()->ReturnToPool(GetComponentInChildren<TrafficDriver>());
    if (const auto hub = GameEventManager::Instance()) hub->Event->GetIntoVehicleEvent(this);
    animateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    ::Events::Bus::Raise(PlayerEnterVehicleEvent{this, false});
    ShowOwnerMarks(true);
    // Only an active vehicle with an exit delay opens a door. If the seat is already empty the
    // call ends here and leaves the controller as it is.
    if (delayGetOut > 0 && Object().IsActive()) {
        if (!CurrentDriver) return;
        // The driver's local x tells the side: -0.4 opens the left door, while 0 or more opens the
        // right.
        const bool onTheRight = CurrentDriver->Object().LocalPosition().x >= 0;
        OpenVehicleDoor(onTheRight ? VehicleDoor::RightDoor : VehicleDoor::LeftDoor, false);
    }
    ReleaseDriver(true);
}

// Ends the drive without a door, a bus event or a word to the quest hub, unlike GetOut.
void DrivableVehicle::CancelDriving() {
    ShowOwnerMarks(true);
    ReleaseDriver(false);
}

// Lets go of the controller alone; CurrentDriver and the faction stay as they are.
void DrivableVehicle::DeinitController() {
    ReleaseController(true);
}

void DrivableVehicle::ReleaseDriver(bool announce) {
    ResetDriver();
    ReleaseController(announce);
    if (vehStatus) vehStatus->RemoveCameraIgnoreCollision();
}

void DrivableVehicle::ReleaseController(bool announce) {
    if (!controller) return;
    oldController = controller;
    // DeInit may call back at once or after an exit animation. At once, controller still equals
    // released; later it is null, or a new one if somebody has driven off again, and then the
    // substrate must stay as Drive set it. The callback holds its own reference because
    // oldController can be overwritten meanwhile.
    oldController->DeInit(Guarded(this, [this, released = oldController, announce] {
        // A slow exit can end after the next drive has begun.
        if (!controller || controller == released) ChangeSubstrate(true);
        PoolManager::Instance()->ReturnToPool(released);
        if (const auto hub = GameEventManager::Instance(); hub && announce) hub->Event->GetOutVehicleEvent(this);
    }));
    // Cleared without waiting for the callback, so that the next Drive binds a fresh controller.
    controller = nullptr;
}

void DrivableVehicle::ShowOwnerMarks(bool shown) {
    if (!IsPlayerVehicle()) return;
    if (const auto outline = GetComponent<::Effects::Outline>()) outline->Highlighted = shown;
    if (const auto marker = GetComponent<Markers::Marker>()) marker->SetEnabled(shown);
}

// Also takes back the faction that Drive copied from the player.
void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    if (VehStatus()) vehStatus->Faction = Factions::Faction::NoneFaction;
}

void DrivableVehicle::GetInStart() {
    if (controller) controller->GetInStart();
}

void DrivableVehicle::GetInComplete() {
    if (controller) controller->GetInComplete();
}

void DrivableVehicle::GetOutStart() {
    if (controller) controller->GetOutStart();
}

void DrivableVehicle::OnIKHumanBone(const std::string& bone, float value) {
    if (controller && controller->VehicleSpecific) controller->VehicleSpecific->OnIKHumanBone(bone, value);
}

void DrivableVehicle::InitDummyDriver() {
    // An existing dummy driver ends the call, so repeated calls do not fill the seat twice.
    if (!allowDummyDriver || humanDriverKey.empty() || dummyDriver) return;
    if (const auto chosen = HumanStorageCategory::Instance()->GetRandomDriverHuman(humanDriverKey)) AddDrivable(chosen);
}

void DrivableVehicle::AddDrivable(Ref<SceneObject> driverTemplate) {
    const auto driver = PoolManager::Instance()->GetFromPool<Vehicle::DummyDriver>(driverTemplate);
    Driving::Mount(driver->Object(), Object());
    driver->InitDriver(this);
    // InitDriver can leave the dummy without a driver; it then goes straight back to the pool.
    if (!driver->HaveDriver()) PoolManager::Instance()->ReturnToPool(driver);
}

void DrivableVehicle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    if (!driver) return;
    dummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    PoolManager::Instance()->AddBeforeReturnEvent(
        driver, Guarded(this, [this, hitBox = CurrentDriver](Ref<SceneObject>) {
            dummyDriver = nullptr;
            // The hero may have taken the seat; a hit box that is back in the pool must not stay on record, though.
            const bool stale = CurrentDriver == hitBox && hitBox && !hitBox->IsPlayer();
            // With the hero at the wheel ResetDriver must not run, since it would wipe the faction
            // Drive gave the vehicle.
            if (!IsPlayersCurrentVehicle()) {
                ResetDriver();
            } else if (stale) {
                CurrentDriver = nullptr;
            }
        }));
}

void DrivableVehicle::DeinitFromTraffic() {
    if (!dummyDriver) return;
    // Must come before the return to the pool, which triggers the hook set in SetDummyDriver.
    dummyDriver->DeInitDriver();
    PoolManager::Instance()->ReturnToPool(dummyDriver);
    dummyDriver = nullptr;
}

}  // namespace Game::Vehicle
