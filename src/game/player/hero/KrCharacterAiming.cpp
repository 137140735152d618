/*
 * Keeps the camera on the hero and switches him between moving freely and strafing with a raised
 * weapon. The aiming flag itself lives in KrCharacter: ToggleAiming flips it, and UpdateAiming
 * brings the weapon, aim solver, HUD, root motion and animator into line with it. The frame hooks
 * read the flag to choose how he moves and how far off the camera sits. ShootAnimation sets the
 * time before which EachStep will not lower the gun, and runs a short glow over the renderers
 * collected at the start. WhenAwake must come first, as the other hooks rely on the components it
 * fetches.
 */
#include "game/player/hero/KrCharacterAiming.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"
#include "game/player/hero/KrCharacter.h"
#include "game/ui/hud/HUDManager.h"
#include "packages/events/Bus.h"
#include "packages/ik/AimSolver.h"
#include "packages/ik/HandPoser.h"
#include "packages/motion/LocomotionConfig.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/virtual_camera/VirtualCamera.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Weapons::ChangeSlotWeaponEvent;
using Game::Weapons::Weapon;
using Game::Weapons::WeaponTypes;

namespace {

// The camera's distance, in metres.
constexpr float AimDistance = 1.26f;
constexpr float StandingDistance = 2.0f;
constexpr float MovingDistance = 4.0f;

// Per second.
constexpr float CloseInSpeed = 10.0f;
constexpr float MovementEaseRate = 0.5f;
constexpr float LookRate = 10.0f;

constexpr float PitchLimit = 70.0f;  // Degrees covered by the aiming poses, up and down.
constexpr float SprintStrafeFactor = 1.5f;

// Seconds.
constexpr float FlashRiseTime = 0.1f;
constexpr float FlashRestartBelow = 0.02f;

bool IsInputBlocked() {
    return GlobalVariables::blockInput > 0;
}

/// Turns the weapon in the hand like its marker of that name. False without one.
bool HoldLike(const Weapon& weapon, std::string_view markerName) {
    // Without the marker the rotation stays as it was, and the false result lets EnterAim fall
    // back to a neutral one.
    const auto marker = weapon.Object().FindDescendant(markerName);
    if (marker) weapon.Object().SetLocalRotation(marker->LocalRotation());
    return static_cast<bool>(marker);
}

// Searches just the direct children of the weapon's first child, and gives the first child of the
// first match. Null means the weapon has no left-hand pose, which OnWeaponChanged turns into a
// poser weight of 0.
Ref<SceneObject> LeftHandPose(const Weapon& weapon) {
    if (weapon.Object().ChildCount() == 0) return nullptr;
    for (const auto& part : weapon.Object().Child(0)->Children()) {
        if (part->Name().find("_LH") != std::string::npos && part->ChildCount() > 0) return part->Child(0);
    }
    return nullptr;
}

}  // namespace

void KrCharacterAiming::WhenAwake() {
    m_Character = GetComponent<KrCharacter>();
    m_characterController = GetComponent<CharacterCapsule>();
    xAxisLook.Init(static_cast<float>(Screen::Width()));
    yAxisLook.Init(static_cast<float>(Screen::Height()));
}

void KrCharacterAiming::WhenEnabled() {
    ::Events::Bus::Add<ChangeSlotWeaponEvent>(this, &KrCharacterAiming::OnWeaponChanged);
}

void KrCharacterAiming::WhenDisabled() {
    ::Events::Bus::RemoveAll<ChangeSlotWeaponEvent>(this);
}

void KrCharacterAiming::WhenStarted() {
    // With this setting off the list stays empty, so a flash still counts its time but lights
    // nothing.
    if (!PanelSetting::DefaultGraphic()) return;
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
        const auto material = renderer->SharedMaterial();
        if (material && material->ShaderName().find("Character") != std::string::npos)
            _rendererEffect.push_back(renderer);
    }
}

void KrCharacterAiming::AfterFrame() {
    FollowMainCamera();
    // Done before the initialisation check, so the look-at point keeps up with him even while he
    // is not ready.
    cameraLookAt->SetPosition(Object().Position() + offsetCam);
    if (!m_Character->IsInitialized()) return;

    if (!m_Character->IsAiming()) {
        if (!m_Character->IsMoveToCar()) Look();
        EaseCameraByMovement();
        return;
    }
    Look();
    const float pitch = yAxisLook.Value();
    // Maps the pitch from -70..70 degrees onto 0..1, with level at 0.5: a pitch of 35 gives 105 /
    // 140 = 0.75. The weapon takes the same angle as -1..1 with the sign turned, here -0.5.
    m_Character->MainAnimator->SetFloat("Aim Forward", (pitch + PitchLimit) / (2 * PitchLimit));
    if (const auto weapon = CurrentWeapon()) weapon->SetAimingNormalize({0.0f, -pitch / PitchLimit});
}

// Each frame rather than each step, or he would judder under the camera.
void KrCharacterAiming::EachFrame() {
    if (!m_Character->IsAiming()) return;

    StrafeWithCamera();
    // Closes in at a steady speed, and the max stops it from overshooting: from 2 m to 1.26 m
    // takes about 0.07 s. Without a third-person camera CameraDistance returns minDistance itself,
    // so nothing happens.
    if (CameraDistance() > minDistance) {
        SetCameraDistance(std::max(CameraDistance() - CloseInSpeed * Time::Delta(), minDistance));
    }
}

void KrCharacterAiming::EachStep() {
    // The gun comes down once the attack is released, the linger time of the last shot is over and
    // no recharge is running. A steady aim is exempt and waits for another toggle.
    if (m_Character->IsAiming() && !attackHold && !steadyAim && Time::Now() >= lowerGunAt &&
        !m_Character->WeaponController()->IsRecharging())
        ToggleAiming();
}

void KrCharacterAiming::Look() {
    if (IsInputBlocked()) return;
    xAxisLook.Update();
    yAxisLook.Update();
    // The axes have already been updated by now, so in a seat they go on following the input while
    // the look-at point is left unturned here.
    if (m_Character->currentState == KrCharacter::CharacterState::Driving) return;

    const Quat wanted = Quat::FromEuler(yAxisLook.Value(), xAxisLook.Value(), 0.0f);
    // Covers a share of the remaining angle: a frame of 0.016 s closes 16% of it.
    cameraLookAt->SetRotation(Quat::Slerp(cameraLookAt->Rotation(), wanted, LookRate * Time::Delta()));
}

void KrCharacterAiming::ForceUpdate() {
    cameraLookAt->SetEuler({yAxisLook.Value(), xAxisLook.Value(), 0.0f});
}

void KrCharacterAiming::FollowMainCamera() {
    const auto camera = GlobalVariables::Instance()->MainCamera();
    if (camera && aimingCamera) aimingCamera->Object().SetRotation(camera->Object().Rotation());
}

void KrCharacterAiming::StrafeWithCamera() {
    const Motion::TrajectoryGenerator& generator = *m_Character->trajectoryGenerator;
    // Takes the yaw alone, so looking up or down neither tilts him nor slants his path.
    const Quat heading = Quat::FromYaw(generator.CameraTransform->Euler().y);
    Object().SetRotation(Quat::Slerp(Object().Rotation(), heading, turnSpeed * Time::Delta()));
    if (!m_characterController->IsEnabled()) return;

    const float speed =
        m_Character->config->StrafeSettings.Speed * (m_Character->Sprinting() ? SprintStrafeFactor : 1.0f);
    // Moves along the camera's heading rather than his own, so the direction is right even while
    // his body is still turning. Normalizing makes the speed independent of how far the stick is
    // pushed.
    m_characterController->Move((heading * generator.InputVector).Normalized() * (speed * Time::Delta()));
}

// NormalizeSpeed needs two seconds to go from 0 to 1. With minDistance at 2 m, a value of 0.5 puts
// the camera 3 m away.
void KrCharacterAiming::EaseCameraByMovement() {
    const bool moving = m_Character->trajectoryGenerator->InputVector != Vec3::Zero;
    NormalizeSpeed = Math::MoveTowards(NormalizeSpeed, moving ? 1.0f : 0.0f, MovementEaseRate * Time::Delta());
    SetCameraDistance(Math::Lerp(minDistance, MovingDistance, NormalizeSpeed));
    // After an aim minDistance holds the distance at which the aim ended. It can return to the
    // standing value unseen at full movement, because there the Lerp gives MovingDistance whatever
    // minDistance is.
    if (NormalizeSpeed >= 1.0f || minDistance >= MovingDistance) minDistance = StandingDistance;
}

float KrCharacterAiming::CameraDistance() const {
    return aimingCamera && aimingCamera->ThirdPerson ? aimingCamera->ThirdPerson->Distance : minDistance;
}

void KrCharacterAiming::SetCameraDistance(float metres) {
    if (aimingCamera && aimingCamera->ThirdPerson) aimingCamera->ThirdPerson->Distance = metres;
}

void KrCharacterAiming::ToggleSteadyAim() {
    ToggleAiming();
    // Must follow ToggleAiming, which clears the flag. If that call lowered the gun, this stores
    // false.
    steadyAim = m_Character->IsAiming();
}

void KrCharacterAiming::ToggleAiming() {
    steadyAim = false;
    m_Character->SetIsAiming(!m_Character->IsAiming());
    // The new state decides: entering sets the distance EachFrame closes in to, while leaving
    // starts from the present distance. With NormalizeSpeed at 0, EaseCameraByMovement then begins
    // exactly there, without a jump.
    minDistance = m_Character->IsAiming() ? AimDistance : CameraDistance();
    NormalizeSpeed = 0.0f;
    StopAllRoutines();
    UpdateAiming();
}

// Applies the current aiming state without flipping it.
void KrCharacterAiming::UpdateAiming() {
    const bool aiming = m_Character->IsAiming();
    aiming ? EnterAim() : LeaveAim();

    if (const auto solver = GetComponentInChildren<Ik::AimSolver>()) {
        solver->Weight = aiming ? 1.0f : 0.0f;
        solver->SetEnabled(aiming);
        if (aiming && CurrentWeapon()) solver->Target = AimTargetFor(*CurrentWeapon());
    }
    if (const auto hud = HUDManager::Instance()) hud->ShowAimTarget(aiming);
    m_Character->MainAnimator->SetBool("Aiming", aiming);
}

void KrCharacterAiming::EnterAim() {
    if (const auto weapon = CurrentWeapon()) {
        if (!HoldLike(*weapon, "Aim")) weapon->Object().SetLocalRotation(Quat::Identity);
        m_Character->WeaponController()->CheckLimbLeftHand();
        weapon->SetAiming(true);
    }
    // StrafeWithCamera moves the capsule itself while he aims, so root motion on top would move
    // him twice.
    m_Character->motionAnimator->RootMotion = Motion::RootMotionMode::Off;
    m_Character->SetStrafing(true);
    m_Character->motionAnimator->RequiredTags.Add("Strafe");
}

void KrCharacterAiming::LeaveAim() {
    m_Character->motionAnimator->RequiredTags.Remove("Strafe");
    m_Character->SetStrafing(false);
    // In the air his flight moves him; in a seat, nothing may.
    if (m_Character->currentState != KrCharacter::CharacterState::JumpingFalling &&
        m_Character->currentState != KrCharacter::CharacterState::Driving) {
        // For an aim that ends in flight, RestoreAfterFlight chooses the mode once he is down.
        m_Character->motionAnimator->RootMotion = Motion::RootMotionMode::Applicator;
    }
    if (const auto weapon = CurrentWeapon()) {
        m_Character->WeaponController()->CheckLimbLeftHand();
        HoldLike(*weapon, "Idle");
        weapon->SetAiming(false);
    }
}

void KrCharacterAiming::OnDie() {
    if (m_Character->IsAiming()) ToggleAiming();
}

void KrCharacterAiming::OnWeaponChanged(const ChangeSlotWeaponEvent& change) {
    // The event comes over a shared bus, so changes that belong to another weapon controller are
    // passed over.
    if (change.weaponController != m_Character->WeaponController()) return;
    if (m_Character->IsAiming()) ToggleAiming();

    const auto weapon = CurrentWeapon();
    if (!weapon) return;
    HoldLike(*weapon, "Idle");

    const auto model = GetComponentInChildren<Animator>();
    const auto hand = model ? model->Bone(HumanBone::LeftHand) : nullptr;
    if (const auto poser = hand ? hand->GetComponent<Ik::HandPoser>() : nullptr) {
        poser->PoseRoot = LeftHandPose(*weapon);
        poser->Weight = poser->PoseRoot ? 1.0f : 0.0f;
    }
}

Ref<Weapon> KrCharacterAiming::CurrentWeapon() const {
    return m_Character->WeaponController()->CurrentWeapon();
}

// Tries a row for this very weapon first, marked by type None and its name, then the first row of
// its type, then the first row of the table. The result is null if the table is empty or the
// chosen row has no target.
Ref<SceneObject> KrCharacterAiming::AimTargetFor(const Weapon& weapon) const {
    auto row = std::ranges::find_if(aimConfig, [&](const AimPairConfig& pair) {
        return pair.type == WeaponTypes::None && pair.weaponName == weapon.WeaponNameInList;
    });
    if (row == aimConfig.end()) row = std::ranges::find(aimConfig, weapon.Type, &AimPairConfig::type);
    if (row == aimConfig.end()) row = aimConfig.begin();  // Any target keeps the gun level.
    return row != aimConfig.end() ? row->aimObject : nullptr;
}

void KrCharacterAiming::ShootAnimation() {
    // Each shot pushes the time on: with a linger of 2 s, a shot at 10 s keeps the gun up until 12
    // s.
    lowerGunAt = Time::Now() + lingerTime;
    // Two routines running at once would both change lightFlash, so the old one ends first.
    previousAnimation.Stop();
    previousAnimation = ManagerUpdateDispatcher::Instance()->StartRoutine(Flash());
}

Routine KrCharacterAiming::Flash() {
    // lightFlash outlives a stopped routine. A shot at 0.05 s therefore skips the rise and fades
    // on from there, while one below 0.02 s climbs to the peak again; rapid fire does not hold the
    // light at full.
    if (lightFlash < FlashRestartBelow) {
        while (lightFlash < FlashRiseTime) {
            lightFlash = std::min(lightFlash + Time::Delta(), FlashRiseTime);
            ShowFlash();
            co_await NextFrame();
        }
    }
    while (lightFlash > 0.0f) {
        lightFlash = std::max(lightFlash - Time::Delta(), 0.0f);
        ShowFlash();
        co_await NextFrame();
    }
}

void KrCharacterAiming::ShowFlash() {
    for (const auto& renderer : _rendererEffect) {
        if (!renderer) continue;
        if (lightFlash > 0.0f) {
            // lightFlash counts seconds, so 0.05 of 0.1 shows as half brightness.
            renderer->Properties.SetFloat("_Light", lightFlash / FlashRiseTime);
        } else {
            // Drops the whole set of overrides, not just the light, so the material's own values
            // show again.
            renderer->Properties = {};
        }
    }
}

}  // namespace Kr::Scripts
