/*
 * Combines the player's own turns of the view with several automatic ones. Fixed steps move the
 * followed point and ease the distance; PostUpdate then reads the input, adds the swing and the
 * pull to the usual pitch, and places the camera. Auto-aim turns the view after the placement, and
 * RotateCamera picks that up when it next reads the view. With input disabled or no InputManager,
 * PostUpdate leaves the pose alone.
 */
#include "game/camera/modes/ThirdPersonCameraModeBIG.h"

#include "engine/core/Time.h"
#include "game/camera/config/Config.h"
#include "game/camera/input/InputManager.h"
#include "game/combat/ranged/TargetManager.h"

namespace Game::Character::Modes {

using namespace Engine;

using Input::InputType;

namespace {

constexpr float LongestStride = 5;     ///< Metres in a frame; anything longer is a teleport.
constexpr float SwingRate = 0.2f;      ///< Radians for each metre moved sideways.
constexpr float MovingSpeed = 0.1f;    ///< Metres per second.
constexpr float ReturnRate = 10;       ///< Per second.
constexpr float ReturnedAngle = 0.1f;  ///< Radians.

bool AreClose(float radians, float other) {
    // The remainder makes angles on either side of half a turn compare as neighbours: 3.1 and -3.1
    // differ by 6.2, which becomes about -0.08 and counts as close.
    return std::abs(std::remainder(radians - other, 2 * Math::Pi)) < ReturnedAngle;
}

}  // namespace

void ThirdPersonCameraModeBIG::OnActivate() {
    FollowCameraMode::OnActivate();
    targetVelocity = 0;
}

void ThirdPersonCameraModeBIG::GameUpdate() {
    FollowCameraMode::GameUpdate();
    if (FollowsRigidly()) targetPos = targetFilter.GetValue();
}

void ThirdPersonCameraModeBIG::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    UpdateCollision(config->GetFloat("Distance"));
    FollowTarget();
}

void ThirdPersonCameraModeBIG::PostUpdate() {
    if (disableInput || !InputManager) return;
    UpdateFOV();
    if (InputManager->GetInput(InputType::Rotate).Valid) {
        RotateCamera(InputManager->GetInput(InputType::Rotate, Vec2::Zero));
        hasRotated = hasRotated || rotationInput;
    }
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

/// Running sideways swings the view round behind the runner.
void ThirdPersonCameraModeBIG::UpdateFollow() {
    const float delta = Time::Delta();
    // UpdateDir overwrites lastTargetPos through PlaceCamera, so the stride has to be measured
    // before it.
    const float stride = std::min((targetPos - lastTargetPos).Flat().Length(), LongestStride);
    targetVelocity = delta > Math::Epsilon ? stride / delta : 0;

    const float sideways = InputManager->GetInput(InputType::Move, Vec2::Zero).Normalized().x;
    // The swing fades in over the first second after the player's last turn. At full strength,
    // running straight sideways at 5 m/s with "FollowCoef" 1 adds 0.02 radians in a frame of 0.02
    // s.
    rotX += Math::Clamp01(rotationInputTimeout) * targetVelocity * config->GetFloat("FollowCoef") * sideways * delta *
            SwingRate;
}

/// Moving eases the view back to its usual pitch.
void ThirdPersonCameraModeBIG::UpdateYRotation() {
    if (rotationInput || targetVelocity <= MovingSpeed) return;
    // At 5 m/s with "AutoYRotation" 0.2, a frame of 0.02 s closes 2% of the gap; the limit of 1
    // prevents overshoot.
    const float pull = Math::Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * Time::Delta());
    rotY = Math::Lerp(rotY, DefaultElevation(), Math::Clamp01(rotationInputTimeout) * pull);
}

void ThirdPersonCameraModeBIG::UpdateDir() {
    HoldBehindTarget(DefaultElevation());
    PlaceCamera(UpdateAutoReset(ViewDirection()));
}

Vec3 ThirdPersonCameraModeBIG::UpdateAutoReset(Vec3 direction) {
    if (!AutoReset) return direction;
    CountDownToReset(AutoResetTimeout);
    if (resetTimeout >= 0 || !hasRotated) return direction;

    // Ends the return once both angles are near their goals; this frame still takes its step.
    if (AreClose(rotX, TargetYaw()) && AreClose(rotY, DefaultElevation())) hasRotated = false;
    const Quat wholeTurn = Quat::FromTo(direction, Direction(TargetYaw(), DefaultElevation()));
    // At AutoResetSpeed 1 a frame of 0.02 s covers a fifth of what is left, so the swing slows as
    // it nears the goal.
    return Quat::Slerp(Quat::Identity, wholeTurn, Time::Delta() * AutoResetSpeed * ReturnRate) * direction;
}

/// Each press of Aim draws the view towards the auto-aim target for a moment.
void ThirdPersonCameraModeBIG::UpdateAutoAim() {
    const auto targeting = CharacterController::TargetManager::Instance();
    if (!targeting || !targeting->UseAutoAim) return;
    const Ref<SceneObject> victim = targeting->AutoAimTarget;
    if (victim && !victim->IsActiveInScene()) return;

    const bool aiming = victim && IsHeld(InputType::Aim);
    // Once the pull has run its time, it can't start again until Aim is released or there is no
    // victim.
    if (currentAutoAimPerformed) {
        currentAutoAimPerformed = aiming;
        if (!aiming) currentAutoAimDuration = 0;
    } else if (aiming) {
        const Vec3 toVictim = victim->Position() + targeting->TargetLocalOffset() - View().Position();
        View().SetForward(Vec3::Lerp(View().Forward(), toVictim, AutoAimSensitivity * Time::Delta()));
        currentAutoAimDuration += Time::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    }
}

}  // namespace Game::Character::Modes
