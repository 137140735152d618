/*
 * Adds to the base controller what flying needs: a zeroed throttle slider, the camera's object
 * taken from a switched-off rig, and control that starts late. Init runs the base set-up,
 * withdraws IsInitialized again and starts a routine that grants it on the next frame. LetGo is
 * the counterpart that stops the routine and switches the rig back on.
 */
#include "game/vehicles/controllers/PlaneController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/vehicles/controllers/AircraftControlPanel.h"
#include "game/vehicles/kinds/DrivableAircraft.h"
#include "game/vehicles/rigs/AircraftSpecific.h"

namespace Game::Vehicle {

using namespace Engine;

using Game::Character::CameraManager;

void PlaneController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    VehicleController::Init(vehicle);
    IsInitialized = false;
    if (const auto plane = vehicle.As<DrivableAircraft>()) currentAircraft = plane;
    aircraftSpecific = VehicleSpecific.As<AircraftSpecific>();
    Throttle().SetValue(0);

    const auto rig = CameraManager::Instance();
    rig->SetEnabled(false);
    cameraTransform = rig->EngineCamera->Object();
    entering = StartRoutine(DeferredInit());
}

Routine PlaneController::DeferredInit() {
    co_await NextFrame();
    IsInitialized = true;
    MainRigidbody->AngularDrag = RigidbodyAngularDrag;
}

void PlaneController::LetGo() {
    // Stopped first, since a routine still waiting for its frame would set IsInitialized again
    // after control had ended.
    entering.Stop();
    IsInitialized = false;
    if (const auto rig = CameraManager::Instance()) rig->SetEnabled(true);
}

void PlaneController::Animate(Ref<Vehicle::DrivableVehicle> vehicle) {
    if (!aircraftSpecific || !aircraftSpecific->CarAnimator || !vehicle->AnimateGetInOut()) return;
    aircraftSpecific->CarAnimator->SetBool("EnterInCar", true);
    aircraftSpecific->CarAnimator->SetTrigger("LeftOpen");
}

Gui::Slider& PlaneController::Throttle() {
    return *AircraftControlPanel::Instance()->AircraftSpeedSlider;
}

}  // namespace Game::Vehicle
