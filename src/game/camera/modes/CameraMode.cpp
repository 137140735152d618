/*
 * Gives the camera modes their common ground: the camera, target, input and collision found by
 * Init, the switch between perspective and orthographic views, and helpers for zoom, offset and
 * distance. Init has to run first, since View and the projection code go through EngineCamera. The
 * helpers share cameraTarget, the point that distances are measured from, and targetDistance,
 * which EaseDistanceTo moves step by step. GameUpdate advances the config's blend before it reads
 * the projection from it.
 */
#include "game/camera/modes/CameraMode.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/utils/Debug.h"
#include "game/camera/utils/Math.h"

namespace Game::Character::Modes {

using namespace Engine;

namespace {

constexpr float CrouchHeadOffset = 1.2f;  ///< Metres.
/// Metres from the camera at which the target marker reaches its full size.
constexpr float DummyFullSizeDistance = 70;

}  // namespace

void CameraMode::Init() {
    const Ref<CameraManager> rig = CameraManager::Instance();
    EngineCamera = rig->EngineCamera;
    InputManager = Input::InputManager::Instance();
    // A target assigned beforehand takes precedence over the rig's. With neither, cameraTarget and
    // targetDistance keep the values they had.
    if (!Target) Target = rig->CameraTarget;
    if (Target) {
        cameraTarget = Target->Position();
        targetDistance = Vec3::Distance(View().Position(), cameraTarget);
    }
    collision = CollisionSystem::CameraCollision::Instance();
}

void CameraMode::SetCameraConfigMode(const std::string& name) {
    if (config) config->SetCameraMode(name);
}

void CameraMode::GameUpdate() {
    // The typing check keeps a letter O entered in a text field from switching the projection.
    if (Engine::Input::Pressed(Key::O) && !Engine::Input::IsTyping()) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    if (!config) return;
    config->EnableLiveGUI(EnableLiveGUI);
    config->StepBlend();
    // Runs after the key check, so a config that holds this parameter has the last word over the O
    // key in the same update.
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

void CameraMode::EnableCollision(bool status) {
    if (collision) collision->Enable(status);
}

Vec3 CameraMode::GetTargetHeadPos() const {
    const float height = IsHeld(Input::InputType::Crouch) ? CrouchHeadOffset : collision->GetHeadOffset();
    // Without a target object, the last known cameraTarget serves as the base of the head
    // position.
    return (Target ? Target->Position() : cameraTarget) + Vec3::Up * height;
}

void CameraMode::EnableOrthoCamera(bool ortho) {
    // Repeated calls must stop here, because GameUpdate may ask for the same projection each frame
    // and the code below would resize the view or move the camera.
    if (ortho == IsOrthoCamera()) return;
    EngineCamera->SetOrthographic(ortho);
    if (ortho) {
        // Halved here and doubled on the way back, so a round trip keeps the distance: 8 metres
        // gives a size of 4, and 2 * 4 puts the camera 8 metres from the target again.
        EngineCamera->SetOrthographicSize(Vec3::Distance(View().Position(), cameraTarget) / 2);
    } else {
        // Backing off along the camera's own forward axis puts the target in the centre of the
        // view.
        View().SetPosition(cameraTarget - View().Forward() * (2 * EngineCamera->orthographicSize()));
    }
}

bool CameraMode::IsOrthoCamera() const {
    return EngineCamera->orthographic();
}

float CameraMode::GetZoomFactor() const {
    const float zoom =
        IsOrthoCamera() ? EngineCamera->orthographicSize() : Vec3::Distance(View().Position(), cameraTarget);
    // Grows more slowly than the distance: 10 gives 10 / (2.3 + 1), about 3. The two branches meet
    // at 1, where the logarithm is 0.
    return zoom > 1 ? zoom / (std::log(zoom) + 1) : zoom;
}

SceneObject& CameraMode::View() const {
    return EngineCamera->Object();
}

bool CameraMode::IsHeld(Input::InputType button) const {
    // A record that was not written this frame counts as not held, and so does a missing input
    // manager.
    return InputManager && InputManager->GetInput(button, false);
}

void CameraMode::UpdateFOV() {
    EngineCamera->SetFieldOfView(config->GetFloat("FOV"));
}

Vec3 CameraMode::TargetOffsetIn(const SceneObject& frame, Vec3 up) const {
    // A parameter set without this vector means no offset.
    if (!config->IsVector3("TargetOffset")) return {};
    const Vec3 offset = config->GetVector3("TargetOffset");
    return Utils::Math::VectorXZ(frame.Forward()) * offset.z + Utils::Math::VectorXZ(frame.Right()) * offset.x +
           up * offset.y;
}

void CameraMode::EaseDistanceTo(float freeDistance) {
    // The share is the part of the remaining gap closed per call, with separate rates for moving
    // in and for moving back out. A share of 0.5 takes 10 to 8 when 6 is free.
    const float share = freeDistance < targetDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Math::LerpUnclamped(targetDistance, freeDistance, share);
}

void CameraMode::CreateTargetDummy() {
    targetDummy = Object().AddChild("TargetDummy");
    targetDummy->AddComponent<MeshRenderer>([](MeshRenderer& ball) {
        ball.Mesh = Mesh::Sphere();
        ball.SetSharedMaterial(Material::Create("Diffuse", Color::Magenta));
    });
    targetDummy->SetPosition(cameraTarget);
    targetDummy->SetActive(ShowTargetDummy);
}

void CameraMode::UpdateTargetDummy() {
    Utils::Debug::SetActive(targetDummy, ShowTargetDummy);
    // There is no marker until CreateTargetDummy has run.
    if (!targetDummy) return;
    const float distance = Vec3::Distance(View().Position(), targetDummy->Position());
    // Scaling with distance keeps the marker about equally large on a perspective screen: 0.5 at
    // 35 metres, and 1 from 70 metres on.
    targetDummy->SetLocalScale(Vec3::One * Math::Clamp01(distance / DummyFullSizeDistance));
    targetDummy->SetPosition(cameraTarget);
}

}  // namespace Game::Character::Modes
