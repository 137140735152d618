/*
 * Looks twice a second whether the place should hold a vehicle, and takes one from the pool or
 * gives it back by the camera's distance along the ground. `Lose` runs whenever the pool takes the
 * vehicle back, whoever asked for it, and so keeps `vehicle` from pointing at one that is gone.
 */
#include "content/vehicles/ParkingPlace.h"

#include "content/vehicles/Vehicles.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Content::Vehicles {

using namespace Engine;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr float TendingPeriod = 0.5f;  // Seconds.
// Metres from the camera.
constexpr float OutOfMind = 80;
// The gap up to `RemoveBeyond` keeps a vehicle from coming and going while the camera hovers about
// one distance.
constexpr float AppearWithin = 170;
constexpr float RemoveBeyond = 220;

}  // namespace

void ParkingPlace::WhenStarted() {
    CallRepeatedly(0, TendingPeriod, [this] { Tend(); });
}

void ParkingPlace::Tend() {
    const auto camera = Camera::Main();
    if (!camera) return;
    const auto distanceTo = [&](const SceneObject& object) {
        return (object.Position() - camera->Object().Position()).Flat().Length();
    };
    const auto pool = PoolManager::Instance();
    if (vehicle) {
        // Measured from the vehicle, not from its place, and never done while someone controls it.
        if (!vehicle->Controller() && distanceTo(vehicle->Object()) > RemoveBeyond) pool->ReturnToPool(vehicle);
        return;
    }

    // After a loss with the camera 50 m away nothing comes. Once it has been 80 m off the flag
    // stays set, so the vehicle may appear even if the camera then returns.
    mayAppear |= distanceTo(Object()) > OutOfMind;
    if (!mayAppear || distanceTo(Object()) > AppearWithin || !IsFree()) return;
    vehicle = pool->GetFromPool(Prefab(Model), Object().Position(), Object().Rotation());
    vehicle->StopVehicle();
    // A two-wheeler that has been ridden is no longer held upright.
    vehicle->MainRigidbody()->SetConstraints(Prefab(Model)->MainRigidbody()->Constraints());
    // Asked for anew with each vehicle taken, and it is the only way this place hears of the loss.
    pool->AddBeforeReturnEvent(vehicle, this, &ParkingPlace::Lose);
}

bool ParkingPlace::IsFree() const {
    return !Physics::AnyInBox(Object().Position() + Vec3::Up, {0.9f, 1, 2}, Object().Rotation(), Mask::Bodies);
}

void ParkingPlace::Lose(Ref<SceneObject> /*returned*/) {
    vehicle = nullptr;
    mayAppear = false;
}

}  // namespace Content::Vehicles
