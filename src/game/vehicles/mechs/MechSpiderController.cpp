/*
 * Tilts a legged mech to the ground under it and turns its cabin with the camera. Each physics
 * step casts a ray along the body's own down axis and stores a target rotation; each frame then
 * eases the body towards that target, so the movement stays smooth between steps. Both wait for
 * IsInitialized.
 */
#include "game/vehicles/mechs/MechSpiderController.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/vehicles/mechs/DrivableMech.h"

namespace CalveraGames::Mech {

using namespace Engine;

void MechSpiderController::Init(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    MechController::Init(vehicle);
    cameraTransform = Game::Character::CameraManager::Instance()->EngineCamera->Object();
    targetRotation = vehicle->Object().Rotation();
}

void MechSpiderController::EachStep() {
    MechController::EachStep();
    if (IsInitialized) DetermineTargetRotation();
}

void MechSpiderController::DetermineTargetRotation() {
    const SceneObject& body = drivableMech->Object();
    constexpr float RayLift = 0.5f;  // Metres, so that the ray starts above the ground and its kerbs.
    // The lift is added to the length too: the ray starts 0.5 above the body's origin, runs 2.5
    // and so ends 2 below it.
    const auto ground =
        Physics::Raycast({body.Position() + body.Up() * RayLift, -body.Up()}, RayLift + RayDistance, GroundMask);
    targetRotation = ground ? Quat::FromTo(body.Up(), ground->Normal) * body.Rotation() : Quat::Identity;
}

void MechSpiderController::EachFrame() {
    constexpr float ClingRate = 5;  // Per second.
    if (!IsInitialized) return;
    SceneObject& body = drivableMech->Object();
    // The share depends on the frame time: a frame of 0.02 s covers 0.1 of the remaining turn.
    body.SetRotation(Quat::Lerp(body.Rotation(), targetRotation, Time::Delta() * ClingRate));
    // The guns point out of the cabin's back.
    drivableMech->rotatedPart->LookAt(cameraTransform->Position() + cameraTransform->Forward() * CameraOffset);
}

}  // namespace CalveraGames::Mech
