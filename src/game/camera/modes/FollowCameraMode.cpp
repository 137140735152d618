/*
 * Holds the shared parts of an orbiting camera, which subclasses string together in their updates.
 * The followed point trails the target through a filter and a spring or dead zone; UpdateCollision
 * finds how much room there is, and UpdateDistance turns that into the look point. RotateCamera
 * reads the angles back from the view, so it has to run before other steps change them.
 * PlaceCamera comes after everything that alters the angles, the look point or the distance.
 */
#include "game/camera/modes/FollowCameraMode.h"

#include "engine/core/Time.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/Math.h"
#include "game/camera/utils/RingPrimitive.h"
#include "game/foundation/settings/CameraSensitivitySlider.h"

namespace Game::Character::Modes {

using namespace Engine;

namespace {

// Seconds.
constexpr float HoldAfterActivation = 1;
constexpr float HoldAfterResetInput = 0.1f;
constexpr float StillTurningTime = 0.1f;

constexpr float RingRadius = 3;
constexpr float RingWidth = 0.1f;
constexpr int RingSegments = 50;

}  // namespace

void FollowCameraMode::Init() {
    CameraMode::Init();
    config = GetComponent<Config::Config>();
    lastTargetPos = Target->Position();
    if (LerpFromLastPos) targetPos = lastTargetPos;
    View().LookAt(cameraTarget);
    targetFilter.Reset(lastTargetPos);
    resetTimeout = 0;
    if (dbgRing && !debugRing) {
        debugRing = Utils::RingPrimitive::Create(RingRadius, RingRadius, RingWidth, RingSegments, Color::Red);
        debugRing->SetParent(Object());
    }
}

void FollowCameraMode::OnActivate() {
    SetCameraConfigMode(DefaultConfiguration);
    activateTimeout = HoldAfterActivation;
}

void FollowCameraMode::Reset() {
    activateTimeout = HoldAfterActivation;
}

void FollowCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (!debugRing) return;
    const Vec2 zone = config->GetVector2("DeadZone");
    if (HasDeadZone()) Utils::RingPrimitive::Generate(debugRing, zone.x, zone.y, RingWidth, RingSegments);
    debugRing->SetPose(targetPos + Vec3::Up * RingWidth, Quat::FromEuler(180, View().Forward().Yaw(), 0));
}

Vec3 FollowCameraMode::Direction(float yaw, float elevation) {
    Vec3 direction;
    Utils::Math::ToCartesian(yaw, elevation, direction);
    return direction;
}

float FollowCameraMode::TargetYaw() const {
    return Target->Forward().Yaw() * Math::DegToRad;
}

float FollowCameraMode::DefaultElevation() const {
    return -config->GetFloat("DefaultYRotation") * Math::DegToRad;
}

Vec3 FollowCameraMode::GetOffsetPos() const {
    return TargetOffsetIn(View(), Vec3::Up);
}

void FollowCameraMode::UpdateDistance() {
    cameraTarget = Vec3::Lerp(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1 - currCollisionTargetDist);
}

void FollowCameraMode::RotateCamera(Vec2 input) {
    // Input is judged before the sensitivity is applied, so a low setting can't make it count as
    // no input.
    rotationInput = input.SqrLength() > Math::Epsilon;
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();

    input *= CameraSensitivitySlider::sensitivityValue;
    Utils::Math::ToSpherical(View().Forward(), rotX, rotY);
    rotX += input.x * config->GetFloat("RotationSpeedX");
    // With "RotationYMin" -30 and "RotationYMax" 60 the elevation stays between -60 and 30
    // degrees, so the larger pitch gives the lower limit.
    rotY += input.y * config->GetFloat("RotationSpeedY");
    // The limits are pitches, which count downwards.
    rotY = Math::Clamp(rotY, -config->GetFloat("RotationYMax") * Math::DegToRad,
                       -config->GetFloat("RotationYMin") * Math::DegToRad);
}

void FollowCameraMode::UpdateCollision(float wantedDistance) {
    collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), View().Forward(), wantedDistance,
                                collisionTargetDist, collisionDistance);
    // Less room also draws the look point in. If 1 metre is free of the 4 wanted, the share is at
    // most 0.25, which is three quarters of the way to the head. wantedDistance is a divisor and
    // must not be 0.
    collisionTargetDist = std::min(collisionTargetDist, collisionDistance / wantedDistance);
    EaseDistanceTo(collisionDistance);

    const bool closingIn = currCollisionTargetDist > collisionTargetDist;
    // Both getters serve as smoothing times here, so a smaller value moves the look point faster.
    const float smoothTime = closingIn ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed();
    currCollisionTargetDist = Math::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                               smoothTime, Time::Delta());
}

bool FollowCameraMode::HasDeadZone() const {
    return config->GetVector2("DeadZone").SqrLength() > Math::Epsilon;
}

bool FollowCameraMode::FollowsRigidly() const {
    return config->GetFloat("Spring") <= 0 && !HasDeadZone();
}

void FollowCameraMode::FollowTarget() {
    const std::optional<Vec3> goal = HasDeadZone() ? DeadZoneGoal() : targetFilter.GetValue();
    if (goal) targetPos = Vec3::SmoothDamp(targetPos, *goal, springVelocity, config->GetFloat("Spring"), Time::Delta());
}

std::optional<Vec3> FollowCameraMode::DeadZoneGoal() const {
    const Vec2 zone = config->GetVector2("DeadZone");
    const Vec3 away = targetFilter.GetValue() - targetPos;
    const float distance = away.Length();
    // Nothing within the shorter half-axis can be outside the zone, and returning here also keeps
    // a distance of 0 away from the division below.
    if (distance <= std::min(zone.x, zone.y)) return std::nullopt;

    const float bearing = View().DirectionToLocal(away).Yaw() * Math::DegToRad;
    // The zone reaches zone.y ahead and zone.x sideways. With a zone of (1, 2) and the target 5
    // metres straight ahead the radius is 2, so the followed point must go 3 metres, three fifths
    // of the way.
    const float radius = std::hypot(zone.y * std::cos(bearing), zone.x * std::sin(bearing));
    if (distance <= radius) return std::nullopt;
    return targetPos + away * ((distance - radius) / distance);
}

void FollowCameraMode::HoldBehindTarget(float elevation) {
    // Holding the button renews the time in each call, so the view stays behind the target until
    // shortly after the release.
    if (IsHeld(Input::InputType::Reset)) activateTimeout = HoldAfterResetInput;
    activateTimeout -= Time::Delta();
    if (activateTimeout <= 0) return;
    rotX = TargetYaw();
    rotY = elevation;
}

void FollowCameraMode::CountDownToReset(float pause) {
    // Gaps in the input shorter than 0.1 s still count as turning. With a pause of 2 the countdown
    // reaches 0 about 2.1 s after the last input.
    resetTimeout = rotationInputTimeout < StillTurningTime ? pause : resetTimeout - Time::Delta();
}

void FollowCameraMode::PlaceCamera(Vec3 direction) {
    View().SetPose(cameraTarget - direction * targetDistance, Quat::LookRotation(direction));
    // Stored last, because subclasses measure movement against the old value earlier in the frame.
    lastTargetPos = targetPos;
}

}  // namespace Game::Character::Modes
