/*
 * Steers a vehicle's virtual camera through a helper object, lookAt, which the camera both follows
 * and looks at. Enable makes the helper above the vehicle, places the bound sphere and switches
 * the camera on. FixedUpdate then carries the helper along and turns it by the drag or back behind
 * the vehicle. The two look axes hold the goal angles, and TurnLookAt eases the helper towards
 * them.
 */
#include "game/camera/switcher/CarCameraMode.h"

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/controls/PlayerActions.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/effects/PostProcessing.h"
#include "packages/input_map/Player.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"

namespace Kr::Scripts {

using namespace Engine;

using VirtualCameras::Brain;

namespace {

constexpr Vec3 LookAtOffset{0, 1.2f, 0};
constexpr float BoundRadius = 3;      ///< Metres.
constexpr float BoundSetback = 1.5f;  ///< Metres beyond the vehicle's camera point.
constexpr float RecentreRate = 3;     ///< Per second.
constexpr float OrbitRate = 10;       ///< Per second.
constexpr float ConfineWithin = 30;   ///< Degrees.

void SetBrainTiming(Brain::Timing timing) {
    const auto registry = GlobalVariables::Instance();
    if (!registry || !registry->MainCamera()) return;
    if (const auto brain = registry->MainCamera()->GetComponent<Brain>()) brain->UpdatesAt = timing;
}

}  // namespace

void CarCameraMode::Enable() {
    xAxisLook.Init(Screen::Size().x);
    yAxisLook.Init(Screen::Size().y);
    SetBrainTiming(Brain::Timing::EachStep);

    const auto vehicle = GlobalVariables::Instance()->PlayerVehicle();
    const Ref<SceneObject> cameraPoint = vehicle->VehiclePoints.cameraPoint;
    if (cameraVirtual->ThirdPerson) cameraVirtual->ThirdPerson->ShoulderOffset = cameraPoint->LocalPosition();
    if (cameraVirtual->Transposer) cameraVirtual->Transposer->FollowOffset = cameraPoint->LocalPosition();

    // The camera stays off while its targets and position are replaced, and goes on again once
    // everything is in place.
    cameraVirtual->SetEnabled(false);
    lookAt = SceneObject::Create("LookAt");
    lookAt->SetPose(vehicle->Object().Position() + LookAtOffset, vehicle->Object().Rotation());
    // Confine measures from lookAt, so the helper must be made and posed first.
    Confine(cameraPoint->Position());

    cameraVirtual->ForgetPreviousState();
    cameraVirtual->Object().SetPosition(cameraPoint->Position());
    cameraVirtual->Follow = lookAt;
    cameraVirtual->LookAt = lookAt;
    cameraVirtual->Priority = LivePriority;
    cameraVirtual->SetEnabled(true);
}

void CarCameraMode::Disable() {
    // The member is emptied as the helper goes, so a later FixedUpdate returns early.
    Destroy(std::exchange(lookAt, nullptr));
    ::Effects::PostProcessing::Current().BlurIntensity = 0;
    RetireCamera(cameraVirtual);
    SetBrainTiming(Brain::Timing::AfterFrame);
}

void CarCameraMode::FixedUpdate() {
    const auto vehicle = GlobalVariables::Instance()->PlayerVehicle();
    if (!vehicle || !lookAt) return;
    lookAt->SetPosition(vehicle->Object().Position() + LookAtOffset);

    const InputMap::Player& player = InputMap::Player::Main();
    bool& confined = cameraVirtual->Confiner.Enabled;
    // Blocked input wins over a held drag. The confiner comes on only once the view is less than
    // 30 degrees from its goal; at 31 degrees it keeps its former state. When no branch applies,
    // the view's rotation and the confiner stay as they were.
    if (GlobalVariables::blockInput > 0) {
        Recentre(vehicle->Object());
        if (Vec3::Angle(lookAt->Forward(), cameraVirtual->Object().Forward()) < ConfineWithin) confined = true;
    } else if (player.Held(PlayerActions::LookHeld)) {
        xAxisLook.Update();
        yAxisLook.Update();
        TurnLookAt(OrbitRate);
        // The sphere sits behind the vehicle and would hold the camera there, so an orbit has to
        // lift it.
        confined = false;
    } else if (player.Axis(PlayerActions::MoveHorizontal) != 0 || player.Axis(PlayerActions::MoveVertical) != 0) {
        Recentre(vehicle->Object());
        confined = true;
    }
}

void CarCameraMode::Confine(Vec3 cameraPoint) {
    if (!boundCamera) {
        boundCamera = SceneObject::Create("BoundCamera")->AddComponent<SphereCollider>([](SphereCollider& sphere) {
            sphere.SetRadius(BoundRadius);
            sphere.SetTrigger(true);
            // Only its shape is wanted. In the physical world it would set off sensors in the vehicle's name.
            sphere.SetEnabled(false);
        });
    }
    auto carrier = Game::Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle();
    if (!carrier) carrier = GlobalVariables::Instance()->PlayerVehicle();
    boundCamera->Object().SetParent(carrier->Object());
    // Pushes the centre 1.5 metres further along the line from the look point through the camera
    // point. If those are 5 metres apart, the centre lies 6.5 metres out and the sphere spans 3.5
    // to 9.5 metres on that line.
    boundCamera->Object().SetPosition(cameraPoint + (cameraPoint - lookAt->Position()).Normalized() * BoundSetback);
    cameraVirtual->Confiner.Volume = boundCamera;
}

void CarCameraMode::Recentre(const SceneObject& vehicle) {
    // Writing the goal into the axes also makes the next drag start from the vehicle's heading and
    // not from the angles of the last one.
    xAxisLook.SetValue(vehicle.Euler().y);
    yAxisLook.SetValue(0);
    TurnLookAt(RecentreRate);
}

void CarCameraMode::TurnLookAt(float rate) {
    const Quat goal = Quat::FromEuler(yAxisLook.Value(), xAxisLook.Value(), 0);
    // The product is the share of the remaining turn made in this step: for a step of 0.02
    // seconds, 0.2 in an orbit and 0.06 when recentring.
    lookAt->SetRotation(Quat::Slerp(lookAt->Rotation(), goal, Time::Delta() * rate));
}

}  // namespace Kr::Scripts
