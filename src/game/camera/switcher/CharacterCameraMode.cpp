/*
 * Runs the view on foot with two virtual cameras: mainCamera is live at first, and freeCamera
 * takes over by priority from the hero's death until his revival. Enable looks up the hero's
 * aiming component and subscribes to the death, revival and ragdoll events; Disable retires both
 * cameras and unsubscribes. In between, Update slows the horizontal look while the sight rests on
 * a target. Enable and Disable move a shared block count by one in opposite directions, so they
 * must be called in pairs.
 */
#include "game/camera/switcher/CharacterCameraMode.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraWeapon.h"
#include "game/controls/PlayerActions.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/hero/RagdollEvent.h"
#include "packages/events/Bus.h"
#include "packages/input_map/Player.h"
#include "packages/tween/Tween.h"
#include "packages/virtual_camera/VirtualCamera.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float RagdollPitch = 70;       ///< Degrees.
constexpr float RagdollTiltTime = 0.3f;  ///< Seconds.

// The share of its speed that the look keeps on the middle of a target, and at SlowLookRadius metres beside it.
constexpr float LookFactorOnTarget = 0.1f;
constexpr float LookFactorBesideTarget = 0.4f;
constexpr float SlowLookRadius = 1.5f;

Ref<KrCharacter> Hero() {
    return GlobalVariables::Instance()->MainCharacter();
}

}  // namespace

float CharacterCameraMode::AimYAxis() const {
    // Needs aiming to be set. The angle is the raw one, so a view 10 degrees up can read as 350
    // and not as -10.
    return aiming->cameraLookAt->Euler().x;
}

void CharacterCameraMode::SetAimYAxis(float degrees) {
    // Only x is replaced, so the yaw and roll of the look-at object stay as they are.
    aiming->cameraLookAt->SetEuler(aiming->cameraLookAt->Euler().WithX(degrees));
}

void CharacterCameraMode::Enable() {
    // Without a hero, aiming becomes null. Update and OnRagdoll test for that, and the cameras
    // below go live all the same.
    aiming = Hero() ? Hero()->KrCharacterAiming() : nullptr;
    if (aiming) aiming->aimingCamera = mainCamera;
    mainCamera->Priority = LivePriority;
    GlobalVariables::SetBlockFreeCamera(GlobalVariables::BlockFreeCamera() - 1);

    ::Events::Bus::Add<PlayerDieManager::PlayerDieEvent>(this, &CharacterCameraMode::OnPlayerDie);
    ::Events::Bus::Add<PlayerDieManager::PlayerReviveEvent>(this, &CharacterCameraMode::OnPlayerRevive);
    ::Events::Bus::Add<RagdollEvent>(this, &CharacterCameraMode::OnRagdoll);
    // Both cameras are enabled together, so death and revival only have to swap their priorities.
    freeCamera->SetEnabled(true);
    mainCamera->SetEnabled(true);
}

void CharacterCameraMode::Disable() {
    RetireCamera(freeCamera);
    RetireCamera(mainCamera);
    GlobalVariables::SetBlockFreeCamera(GlobalVariables::BlockFreeCamera() + 1);

    ::Events::Bus::RemoveAll<PlayerDieManager::PlayerDieEvent>(this);
    ::Events::Bus::RemoveAll<PlayerDieManager::PlayerReviveEvent>(this);
    ::Events::Bus::RemoveAll<RagdollEvent>(this);
}

void CharacterCameraMode::Update() {
    if (!aiming || !InputMap::Player::Main().Held(PlayerActions::LookHeld)) return;
    const Ref<Camera> camera = GlobalVariables::Instance()->MainCamera();
    const Ray sight(camera->Object().Position(), camera->Object().Forward());
    const auto hit = Physics::Raycast(sight, camera->FarPlane, maskAutoAim);

    // The look slows only when the ray hits the mask, the weapon camera reports an entity and the
    // hero is aiming. Otherwise the factor returns to 1.
    if (hit && GlobalVariables::Instance()->CameraWeapon()->IsHitEntity && Hero()->IsAiming()) {
        SlowLookOver(hit->Object, sight);
        return;
    }
    aiming->xAxisLook.SetFactor(1);
    if (!hit) aimingObject = nullptr;
}

void CharacterCameraMode::SlowLookOver(Ref<SceneObject> target, const Ray& sight) {
    const Vec3 centre = target->Position();
    // The plane passes through the target's centre and faces the start of the ray, so the crossing
    // shows where the sight passes at the target's depth. With no crossing, the look factor stays
    // as it was.
    const std::optional<float> distance = Plane(sight.Origin - centre, centre).Cast(sight);
    if (!distance) return;
    aimingObject = target;
    const float offCentre = std::abs(sight.At(*distance).x - centre.x);
    // An offset of 0.75 metres gives 0.75 / 1.5 = 0.5, and so a factor of 0.25, halfway between
    // 0.1 and 0.4.
    aiming->xAxisLook.SetFactor(Math::Lerp(LookFactorOnTarget, LookFactorBesideTarget, offCentre / SlowLookRadius));
}

void CharacterCameraMode::OnPlayerDie(const PlayerDieManager::PlayerDieEvent& death) {
    if (death.player != Hero()) return;
    freeCamera->Priority = LivePriority;
    mainCamera->Priority = RetiredPriority;

    const SceneObject& lastView = mainCamera->Object();
    // The free camera takes the main one's last pose, so the view carries on from where it was.
    freeCamera->Object().SetPose(lastView.Position(), lastView.Rotation());
    // The double's limbs are what falls: its root stays where he stood, while a car or a blast throws the body on.
    freeCamera->Follow = Hero()->ControllerWrapper()->Ragdoll()->dummy->Bone(HumanBone::Hips);
    freeCamera->LookAt = freeCamera->Follow;
    if (auto& body = freeCamera->Transposer) {
        // WithY keeps the height already set on the transposer; only x and z come from the two
        // positions.
        body->FollowOffset = (Hero()->Object().Position() - lastView.Position()).WithY(body->FollowOffset.y);
    }
}

void CharacterCameraMode::OnPlayerRevive(const PlayerDieManager::PlayerReviveEvent& revival) {
    if (revival.player != Hero()) return;
    // Only the priorities go back. The free camera keeps its target until the next death sets it
    // again.
    freeCamera->Priority = RetiredPriority;
    mainCamera->Priority = LivePriority;
}

void CharacterCameraMode::OnRagdoll() {
    if (!aiming) return;
    // A view that looks up reads as nearly 360 degrees; from there the tilt would go the long way round.
    const float start = Math::DeltaAngle(0, AimYAxis());
    // A reading of 350 has become -10, so the tilt covers 80 degrees to reach 70; from 350 it
    // would cover 280.
    Tween::FromTo(aiming, Guarded(this, [this](float pitch) { SetAimYAxis(pitch); }), start, RagdollPitch,
                  RagdollTiltTime);
}

}  // namespace Kr::Scripts
