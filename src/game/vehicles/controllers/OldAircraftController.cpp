/*
 * Flies a plane whose throttle slider gives its forward acceleration directly and whose stick
 * rotates the body itself instead of applying torque. Init moves the camera onto the plane and
 * DeInit puts it back, while each step reads the input, checks the ground, rotates the plane and
 * then chooses between gravity and thrust.
 */
#include "game/vehicles/controllers/OldAircraftController.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "game/controls/Controls.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/controllers/AircraftControlPanel.h"
#include "game/vehicles/controllers/Flying.h"
#include "game/vehicles/kinds/DrivableAircraft.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::Controls;

void OldAircraftController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    PlaneController::Init(vehicle);
    maxSpeed = AircraftControlPanel::Instance()->AuthoredMaxSpeed() + PlayerStat(StatsList::DrivingMaxSpeed);
    // The slider runs up to maxSpeed, so EachStep can use its value unscaled.
    Throttle().SetMax(maxSpeed);
    // Remembered before the camera is mounted, as DeInit hangs it back under this parent.
    cameraHome = cameraTransform->Parent();
    Driving::Mount(*cameraTransform, currentAircraft->CameraPos);
}

void OldAircraftController::DeInit(std::function<void()> callbackAfterDeInit) {
    if (MainRigidbody) {
        Flying::LetFall(*MainRigidbody);
        LetGo();
        if (cameraTransform) cameraTransform->SetParent(cameraHome);
    }
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void OldAircraftController::EachStep() {
    if (!IsInitialized) return;
    Speed = Throttle().Value();
    VehicleController::EachStep();
    Inputs();
    GroundCheck();
    TiltControl();
    const bool tooHigh = MainRigidbody->Position().y >= MaximumAricraftY;
    const bool parked = isGrounded && Speed == 0;
    // Gravity acts on a plane parked with the throttle at 0, or on one above the ceiling, which
    // also loses its thrust and sinks until it is below again.
    MainRigidbody->SetUsesGravity(parked || (canFly && tooHigh));
    if (canFly && !tooHigh) MainRigidbody->AddRelativeForce(Vec3::Forward * Speed, ForceMode::Acceleration);
    // The view on foot goes on moving the camera until the pilot has reached the door.
    cameraTransform->SetLocalPose({}, {});
    // Takes out the roll passed on by the plane, so the horizon stays level in a bank.
    cameraTransform->SetEuler(cameraTransform->Euler().WithZ(0));
}

void OldAircraftController::Inputs() {
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void OldAircraftController::GroundCheck() {
    isGrounded = Flying::TouchesGround(*MainRigidbody, GroundCheckRayDistance, GroundLayerMask);
}

void OldAircraftController::TiltControl() {
    constexpr float LevellingRate = 2;  // Per second.
    SceneObject& body = MainRigidbody->Object();
    if (xAccelerationInput == 0) {
        const Vec3 angles = body.Euler();
        // Without pitch input the wings level out: at a roll of 30 degrees, a step of 0.02 s takes
        // away 4 percent and leaves 28.8. LerpAngle goes the short way round, so 350 rises to 360.
        body.SetEuler(angles.WithZ(Math::LerpAngle(angles.z, 0, LevellingRate * Time::Delta())));
    }
    body.Rotate(Vec3::Right, -xAccelerationInput);
    body.Rotate(Vec3::Forward, zAccelerationInput);
    // Roll and yaw share one input with opposite signs, so the stick banks the plane and turns it
    // at the same time.
    body.Rotate(Vec3::Up, -zAccelerationInput);
}

}  // namespace Game::Vehicle
