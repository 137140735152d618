/*
 * Builds the camera side of a city stage: the rig on the main camera, and the virtual cameras with
 * the switcher that picks among them by control set. AddCameras is the way in for a stage. It
 * calls AddCameraRig, gives the rig its starting mode, adds the brain and post-processing to the
 * camera, and ends with AddSwitcher. The switcher's list pairs a control set with a mode, and
 * several sets share one mode's cameras. YawAxis and PitchAxis supply the look axes for the
 * driving modes and for callers elsewhere.
 */
#include "content/controls/Cameras.h"

#include "content/controls/Controls.h"
#include "content/interface/Panels.h"
#include "content/world/WorldLayers.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraWeapon.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/MultiCamerasConfig.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/camera/config/DeadConfig.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/ThirdPersonInput.h"
#include "game/camera/modes/DeadCameraMode.h"
#include "game/camera/modes/PassiveCameraMode.h"
#include "game/camera/switcher/CameraManager.h"
#include "game/camera/switcher/CarCameraMode.h"
#include "game/camera/switcher/CharacterCameraMode.h"
#include "game/camera/switcher/VistrelSettingController.h"
#include "game/controls/PlayerActions.h"
#include "packages/effects/Volume.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"

namespace Content {

using namespace Engine;
using Game::GlobalComponent::ControlsType;
using Kr::Scripts::Kr_AxisState;
using VirtualCameras::VirtualCamera;
namespace Rig = Game::Character;

namespace {

// Degrees that a drag across the whole screen turns the view by.
constexpr float YawPerScreen = 240;
constexpr float PitchPerScreen = 130;

// Builds an axis that runs from -limit to limit and turns only while the LookHeld action allows
// it.
Kr_AxisState LookAxis(int action, float limit, float degreesPerScreen, float start) {
    Kr_AxisState axis;
    axis.axisKey = action;
    axis.actionKey = Kr::Scripts::PlayerActions::LookHeld;
    axis.min = -limit;
    axis.max = limit;
    // The number of screen widths or heights that a drag needs to cover the whole range, so a
    // larger value turns more slowly. Yaw gives 360 / 240 = 1.5, pitch 140 / 130, about 1.08.
    axis.sensitivity = 2 * limit / degreesPerScreen;
    // Brings the start into the half turn either side of zero, so 270 becomes -90. It does not
    // clamp to the limit, so a pitch should start within 70 degrees of level.
    axis.value = Math::DeltaAngle(0, start);
    return axis;
}

// Sets what the cameras have in common; callers then override single fields on the result. All
// start at the same priority, so none is preferred until something raises one.
Ref<VirtualCamera> AddVirtualCamera(Ref<SceneObject> parent, std::string name) {
    const auto object = parent->AddChild(std::move(name));
    object->AddComponent<VistrelSettingController>()->flarClip = {250, 350, 450};
    return object->AddComponent<VirtualCamera>([](VirtualCamera& camera) {
        camera.Priority = 0;
        camera.Obstacles = Mask::SightBlockers;
        camera.ImpulseGain = 1;
    });
}

Kr::Scripts::CharacterCameraMode OnFootMode(Ref<SceneObject> parent) {
    Kr::Scripts::CharacterCameraMode mode;
    mode.maskAutoAim = Mask::Shootable;

    mode.mainCamera = AddVirtualCamera(parent, "On Foot");
    // Made as a root object under a shared name, not below the parent as the cameras are, because
    // other code has to find it and place it.
    mode.mainCamera->Follow = SceneObject::Create(ViewPivotName);
    mode.mainCamera->FieldOfView = 64;
    // The vertical lag hides kerbs and steps. Capped, it keeps him in the picture in a long fall, where it would
    // otherwise grow with his speed and leave him below the frame.
    mode.mainCamera->ThirdPerson = {
        .ShoulderOffset = ViewShoulder, .Distance = 2, .Damping = {0.03f, 0.05f, 0.03f}, .MaxLag = 0.3f};

    mode.freeCamera = AddVirtualCamera(parent, "Fallen");
    mode.freeCamera->Transposer = {
        .FollowOffset = {0, 3.5f, -3}, .InWorldAxes = true, .Damping = 1.2f, .PullInOver = true};
    return mode;
}

// The height of lookAbove is what separates the two uses: 0.6 looks just over a car, 2.7 clears a
// tank or a helicopter.
Kr::Scripts::CarCameraMode DrivingMode(Ref<SceneObject> parent, std::string name, float lookAbove) {
    Kr::Scripts::CarCameraMode mode;
    mode.xAxisLook = YawAxis();
    mode.yAxisLook = PitchAxis();
    mode.cameraVirtual = AddVirtualCamera(parent, std::move(name));
    mode.cameraVirtual->FieldOfView = 66;
    mode.cameraVirtual->Transposer = {.Damping = 0.08f};
    mode.cameraVirtual->LookAtOffset = {0, lookAbove, 0};
    return mode;
}

void AddSwitcher() {
    const auto root = SceneObject::Create("Virtual Cameras");
    const auto switcher = root->AddComponent<Kr::Scripts::CameraManager>();
    const auto onFoot = OnFootMode(root);
    const auto driving = DrivingMode(root, "Driving", 0.6f);
    using enum ControlsType;
    // Both entries refer to the same two virtual cameras, so going indoors changes no camera, and
    // a setting changed for one set changes for the other.
    for (const ControlsType type : {Character, CharacterIndoor}) switcher->cameraConfig.push_back({type, onFoot});
    // An aircraft moves the camera itself.
    for (const ControlsType type : {Car, Moto, Bike}) switcher->cameraConfig.push_back({type, driving});
    // Guns aim where the view points, so that has to clear the vehicle.
    const auto gunnery = DrivingMode(root, "Gunnery", 2.7f);
    for (const ControlsType type : {Tank, Copter, Mech}) switcher->cameraConfig.push_back({type, gunnery});
    switcher->vcamConversation = AddVirtualCamera(root, "Conversation");
    switcher->vcamConversation->LookAtOffset = {0, 1.2f, 0};
    switcher->vcamConversation->FieldOfView = 45;
    // Clears the mask that AddVirtualCamera has just set, so nothing in the way of a conversation
    // pulls this camera in.
    switcher->vcamConversation->Obstacles = {};
}

}  // namespace

Kr_AxisState YawAxis(float start) {
    Kr_AxisState axis = LookAxis(Kr::Scripts::PlayerActions::LookHorizontal, 180, YawPerScreen, start);
    // The range is a full 360 degrees, so its ends are the same direction and the view can turn on
    // without a stop: 190 becomes -170.
    axis.wrap = true;
    return axis;
}

Kr_AxisState PitchAxis(float start) {
    Kr_AxisState axis = LookAxis(Kr::Scripts::PlayerActions::LookVertical, 70, PitchPerScreen, start);
    axis.invert = true;
    return axis;
}

Ref<Rig::CameraManager> AddCameraRig(Ref<SceneObject> camera, Ref<SceneObject> target) {
    // The camera must already have a parent and a Camera component. The helpers become its
    // siblings, so moving the camera does not carry them along.
    const auto root = camera->Parent();
    const auto input = root->AddChild("CameraInput");
    input->AddComponent<Rig::Input::ThirdPersonInput>();
    input->AddComponent<Rig::Input::InputManager>();
    const auto collision = root->AddChild("CameraCollision");
    collision->AddComponent<Rig::Config::CollisionConfig>();
    collision->AddComponent<Rig::CollisionSystem::CameraCollision>();
    root->AddChild("CameraEffects")->AddComponent<Rig::CameraEffects::EffectManager>();
    const auto death = root->AddChild("Dead");
    death->AddComponent<Rig::Config::DeadConfig>();
    death->AddComponent<Rig::Modes::DeadCameraMode>();

    camera->AddComponent<AudioListener>();
    camera->AddComponent<MultiCamera>()->engineCameras = {camera->GetComponent<Camera>()};
    // The function captures the local root by reference, so it relies on being run before
    // AddComponent returns.
    camera->AddComponent<Kr::Scripts::CameraWeapon>([&](Kr::Scripts::CameraWeapon& sight) {
        sight.ikAim = root->AddChild("Aim Point");
        sight.maskHit = Mask::Shootable;
    });
    // Comes last, so the input, collision, effects and death objects already exist when the
    // manager is added.
    return camera->AddComponent<Rig::CameraManager>([&](Rig::CameraManager& rig) {
        rig.CameraTarget = target;
        rig.OneCameraConfig = rig.TwoCamerasConfig = MakeAsset<MultiCamerasConfig>("OneCamera");
    });
}

void AddCameras(CityStage& stage) {
    const auto rig = AddCameraRig(stage.MainCamera, stage.Hero);
    // AddCameraRig leaves this unset, and the rig needs a mode to start in.
    rig->ActivateModeOnStart =
        stage.MainCamera->Parent()->AddChild("Passive")->AddComponent<Rig::Modes::PassiveCameraMode>();
    stage.MainCamera->AddComponent<VirtualCameras::Brain>();
    stage.MainCamera->AddChild("Post-processing")->AddComponent<Effects::Volume>();
    Ui::AsPanel(stage.MainCamera, Kr::Scripts::UIState::None, "MainCamera");
    AddSwitcher();
}

}  // namespace Content
