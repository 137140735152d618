/*
 * Runs one camera mode at a time and blends the view when the mode changes. Modes found beside the
 * rig are registered and switched off at wake-up, and SetMode activates the wanted one. The active
 * mode gets fixed steps and frame updates from the rig itself, while the late companion calls
 * PostUpdate, where the mode, the blend and the effects work on the camera in that order. SetMode
 * records the outgoing pose, from which the blend sets out.
 */
#include "game/camera/CameraManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Frustum.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/camera/utils/Math.h"

namespace Game::Character {

using namespace Engine;

namespace {

constexpr float FovSmoothTime = 0.05f;  ///< Seconds.
constexpr float BlendTolerance = 0.001f;

}  // namespace

/// The rig wakes early but must pose the camera late; this companion gives it the second place in the frame.
class CameraManager::LatePass : public Component {
public:
    static constexpr int HookOrder = Order::CameraRig;

    Ref<CameraManager> Rig;

    void AfterFrame() override {
        // The companion is a component of its own, so it has to check whether the rig is enabled.
        if (Rig && Rig->IsEnabled()) Rig->PostUpdate();
    }
};

// Velocities, elapsed time and speed ratio keep their defaults, so a new blend starts at rest with
// full smoothing.
CameraManager::CameraTransform::CameraTransform(Ref<MultiCamera> camera)
    : pos(camera->Object().Position()), rot(camera->Object().Rotation()), fov(camera->fieldOfView()) {}

bool CameraManager::CameraTransform::Interpolate(Ref<MultiCamera> camera, float speed, float timeMax) {
    SceneObject& view = camera->Object();
    const float delta = Time::Delta();
    // The ratio falls from 1 to 0 over timeMax, so the pose follows its goal ever more tightly.
    // With a speed of 0.5 and a timeMax of 1, the smoothing time after 0.25 seconds is 0.375.
    const float smoothTime = speedRatio * speed;

    pos = Vec3::SmoothDamp(pos, view.Position(), posVel, smoothTime, delta);
    Vec3 angles = rot.Euler();
    const Vec3 goalAngles = view.Euler();
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = Math::SmoothDampAngle(angles[axis], goalAngles[axis], rotVel[axis], smoothTime, delta);
    }
    // If the damping yields a value that is not finite, the last rotation is kept.
    if (angles.IsFinite()) rot = Quat::FromEuler(angles);
    Utils::Math::CorrectRotationUp(rot);
    // The field of view has a fixed smoothing time that does not fade, so it can keep the blend
    // going beyond timeMax.
    fov = Math::SmoothDamp(fov, camera->fieldOfView(), fovVel, FovSmoothTime, delta);

    // Must be worked out before the pose is written back below, since afterwards the view would
    // match it at once. The position test uses the squared distance, so it passes within about
    // 0.03 units.
    const bool arrived = (view.Position() - pos).SqrLength() < BlendTolerance &&
                         Quat::Angle(view.Rotation(), rot) < BlendTolerance &&
                         std::abs(fov - camera->fieldOfView()) < BlendTolerance;
    timeout += delta;
    // A timeMax of 0 would divide by zero, so it ends the smoothing directly.
    speedRatio = timeMax == 0 ? 0 : 1 - Math::Clamp01(timeout / timeMax);

    view.SetPose(pos, rot);
    camera->SetFieldOfView(fov);
    return !arrived;
}

Ref<CameraManager> CameraManager::Instance() {
    // Lets callers reach the rig before it has woken.
    if (!instance) instance = FindInScenes<CameraManager>();
    return instance;
}

void CameraManager::WhenAwake() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = SceneObject::Create("DummyTarget");
    }
    instance = this;
    if (!EngineCamera) EngineCamera = GetComponent<MultiCamera>();
    Object().GetOrAddComponent<LatePass>()->Rig = this;

    // Modes are looked for on the direct children of the rig's parent; a rig without a parent
    // finds none here.
    if (const Ref<SceneObject> root = Object().Parent()) {
        for (const Ref<SceneObject>& sibling : root->Children()) {
            if (const auto mode = sibling->GetComponent<Modes::CameraMode>()) RegisterMode(mode);
        }
    }
    // Must follow the registration, which switches off the objects of all modes found, the
    // starting one included.
    ResetCameraMode();
}

void CameraManager::EachStep() {
    if (!currMode) return;
    // A mode that reads the view back in its steps must not take up the effects' disturbance either.
    if (const auto effects = CameraEffects::EffectManager::Instance()) effects->TakeBackDisturbances();
    currMode->FixedStepUpdate();
}

void CameraManager::EachFrame() {
    if (!currMode) return;
    // Input is brought up to date first, so that the mode reads this frame's values.
    Input::InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::PostUpdate() {
    if (!currMode) return;
    const auto effects = CameraEffects::EffectManager::Instance();
    // Last frame's disturbance has to go before the mode and the blend read the camera, or it
    // would build up in their pose.
    if (effects) effects->TakeBackDisturbances();
    if (Time::Delta() > 0) currMode->PostUpdate();
    if (transition) {
        transition = oldModeTransform.Interpolate(EngineCamera, TransitionSpeed(), TransitionTimeMax());
        // The flag is already false here, so a callback that sets another mode can start a new
        // blend without having it cancelled.
        if (!transition) finishedCallbak.Raise();
    }
    // Comes last, so that the effects lie on top of the blended pose.
    if (effects) effects->PostUpdate();
}

void CameraManager::RegisterMode(Ref<Modes::CameraMode> mode) {
    // A second mode of the same type replaces the first in the map.
    cameraModes[mode->Type()] = mode;
    mode->Object().SetActive(false);
}

Ref<Modes::CameraMode> CameraManager::SetMode(Ref<Modes::CameraMode> mode, bool fastTranslation) {
    // Choosing the active mode again neither resets it nor changes the speed of a running blend.
    if (mode == currMode) return currMode;
    FastTranslation = fastTranslation;
    // The first mode has no predecessor, so it takes the camera over without a blend.
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Object().SetActive(false);
        // Taken before the new mode can move the camera. If a blend is under way, the next one
        // sets out from the point it has reached.
        oldModeTransform = CameraTransform(EngineCamera);
        transition = true;
    }

    currMode = mode;
    // A null mode leaves the rig idle, as the update methods return while there is none.
    if (!mode) return nullptr;
    // The mode has its target before Init, and its object is active by the time OnActivate and
    // Reset run.
    mode->SetCameraTarget(CameraTarget);
    mode->Init();
    mode->Object().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return mode;
}

Ref<Modes::CameraMode> CameraManager::SetMode(Modes::Type type, bool fastTranslation) {
    return SetMode(GetCameraModeByType(type), fastTranslation);
}

Ref<Modes::CameraMode> CameraManager::GetCameraModeByType(Modes::Type type) const {
    if (const auto* mode = Lookup(cameraModes, type)) return *mode;
    throw std::runtime_error("Camera Manager not contains moode for '" + EnumName(type) + "' mode type.");
}

void CameraManager::ResetCameraMode() {
    SetMode(ActivateModeOnStart, false);
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, const std::string& name) {
    cameraModes.at(type)->DefaultConfiguration = name;
}

void CameraManager::SetCameraTarget(Ref<SceneObject> target) {
    // Kept here as well, because SetMode hands it to modes activated later.
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::SetCameraStatus(bool active) {
    EngineCamera->Object().SetActive(active);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    // Tests a small box in place of the bare point, so a point on the border does not depend on
    // exact rounding.
    return EngineCamera->CalculateFrustumPlanes().Intersects(Bounds{point, PointBounds});
}

void CameraManager::SetMultiCamerasConfig(Ref<MultiCamerasConfig> config) {
    EngineCamera->SetMultiCamerasConfig(config);
}

void CameraManager::SetMultiCamerasConfig(bool enableTwoCameras) {
    SetMultiCamerasConfig(enableTwoCameras ? TwoCamerasConfig : OneCameraConfig);
}

}  // namespace Game::Character
