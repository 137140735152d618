/*
 * Collects the moves and turns asked for during a frame and carries them out once in AfterFrame,
 * together with a vertical speed built up from gravity and jumps. Move and Rotate only add to the
 * wanted deltas; the position and rotation setters and ActualRotate change the object directly.
 * AfterFrame works out the speed from the ground flag as it stood before, then renews the flag,
 * then moves, so these steps depend on their order. The move goes through the capsule while that
 * is on, and is otherwise written to the position.
 */
#include "game/player/hero/KrCharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Physics.h"
#include "game/player/animation/IAnimationController.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/motion/MotionAnimator.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

// Metres per second.
constexpr float GroundingSpeed = -2.0f;  // Keeps him on slopes and steps.
constexpr float FullMovementBlendSpeed = 5.0f;

constexpr float DescentGravityFactor = 1.5f;

// Metres.
constexpr float GroundProbeRadius = 0.1f;
constexpr float ProbeMargin = 0.1f;
constexpr float BodyProbeHeight = 1.0f;
constexpr float TerrainProbeHeight = 0.5f;

}  // namespace

void KrCharacterController::WhenAwake() {
    m_characterController = GetComponent<CharacterCapsule>();
    m_characterController->OverlapRecovery = true;
}

void KrCharacterController::WhenEnabled() {
    // A fall goes on asking for moves while he lies as a ragdoll.
    wantedMoveDelta = wantedRotDelta = {};
}

void KrCharacterController::WhenStarted() {
    Initialize();
    m_character = GetComponent<KrCharacter>();
    player = GetComponent<Game::Character::CharacterController::Player>();  // A plain body is moved as the hero is.
}

void KrCharacterController::Initialize() {
    motionAnimator = GetComponentInChildren<Motion::MotionAnimator>(Inactive::Include);
}

void KrCharacterController::ConfigureObject(bool applyGravityWhenGrounded, float offset, float checkDistance,
                                            bool gravity, LayerMask layers) {
    m_applyGravityWhenGrounded = applyGravityWhenGrounded;
    groundOffset = offset;
    groundCheckDistance = checkDistance;
    gravityEnabled = gravity;
    groundLayers = layers;
}

void KrCharacterController::AfterFrame() {
    UpdateVerticalSpeed();
    currentlyGrounded = GroundedCheck(0.0f);
    wantedMoveDelta.y += verticalSpeed * Time::Delta();
    // Both deltas are emptied as they are handed over, so a request counts once, even when
    // ActualMoveAndRotate returns early during a pause.
    ActualMoveAndRotate(std::exchange(wantedMoveDelta, {}), std::exchange(wantedRotDelta, {}));
    FeedMovementAnimation();
}

void KrCharacterController::UpdateVerticalSpeed() {
    // Stops a fall from gathering speed while he stands. An upward speed is left alone, so a jump
    // begun while the ground flag is still set is not cancelled.
    if (currentlyGrounded && verticalSpeed < 0.0f) verticalSpeed = GroundingSpeed * gravityFactor;

    if (gravityEnabled) {
        // At a gravity of -9.81, a factor of 1 and a frame of 0.02 s, a standing hero has just
        // been put at -2, gains -9.81 * 1.5 * 0.02 = -0.29 and ends at -2.29, which is about 4.6
        // cm down in that frame.
        const float weight = verticalSpeed < 0.0f ? DescentGravityFactor : 1.0f;
        verticalSpeed += gravityFactor * Time::Delta() * Physics::Gravity().y * weight;
        return;
    }
    verticalSpeed = 0.0f;
    // The speed is 0 here, so dropping the requested height change as well leaves the move level
    // while he is in the air.
    if (motionAnimator->RootMotion == Motion::RootMotionMode::Off && !currentlyGrounded && isJumpingOrFalling) {
        wantedMoveDelta.y = 0.0f;
    }
}

void KrCharacterController::ActualMoveAndRotate(Vec3 move, Vec3 rotDelta) {
    if (zeroizeMoveAndRotateWhenKinexPaused && motionAnimator->Paused) return;
    if (debugMode && move != Vec3::Zero) Log::Info("AMR called with nonzero a_move");

    // A body ahead cancels the whole move, its vertical part included, while the turn below still
    // goes through.
    if (!player->IsMoveToCar() && IsBlockedByBody(move)) move = {};
    Object().SetEuler(Object().Euler() + rotDelta);

    // The flag changes only in SetCollisionEnabled, so the capsule can be off while it is still
    // true; MoveWithoutCapsule covers that case.
    if (!m_enableCollision) {
        Object().Translate(move, Space::World);
    } else if (m_characterController->IsEnabled()) {
        m_characterController->Move(move);
    } else {
        MoveWithoutCapsule(move);
    }
}

bool KrCharacterController::IsBlockedByBody(Vec3 move) const {
    const Ray ahead{Object().Position() + Vec3::Up * BodyProbeHeight, move};
    return Physics::Raycast(ahead, Radius() + ProbeMargin, LayerMask::Named({"BigDynamic", "SmallDynamic"}))
        .has_value();
}

void KrCharacterController::MoveWithoutCapsule(Vec3 move) {
    Vec3 position = Object().Position() + move;
    if (player->IsMoveToCar()) {
        const Ray down{position + Vec3::Up * TerrainProbeHeight, Vec3::Down};
        // The ray starts 0.5 m above the new spot and reaches 0.6 m, so terrain from 0.5 m above
        // to 0.1 m below that spot sets his height; without a hit the requested height stands.
        if (const auto hit = Physics::Raycast(down, TerrainProbeHeight + ProbeMargin, LayerMask::Named({"Terrain"}))) {
            position.y = hit->Point.y;
        }
    } else if (currentlyGrounded) {
        // Nothing else holds him up while his double gets to its feet.
        position.y = std::max(position.y, Object().Position().y);
    }
    Object().SetPosition(position);
}

void KrCharacterController::FeedMovementAnimation() {
    if (!movementAnimation) return;
    const float share = Math::Clamp01(Velocity().Length() / FullMovementBlendSpeed);
    // Maps 0 to 5 m/s onto -1 to 1: 2.5 m/s is a share of 0.5 and gives 0, and anything faster
    // than 5 stays at 1.
    movementAnimation->SetVector2({2.0f * share - 1.0f, 0.0f});
}

void KrCharacterController::SetMovementAnimation(std::shared_ptr<IAnimationController> animation) {
    movementAnimation = std::move(animation);
    FeedMovementAnimation();
}

void KrCharacterController::Move(Vec3 delta) {
    wantedMoveDelta += delta;
}

void KrCharacterController::MoveAndRotate(Vec3 delta, Quat rotDelta) {
    Rotate(rotDelta);
    Move(delta);
}

void KrCharacterController::Rotate(Quat rotDelta) {
    wantedRotDelta += rotDelta.Euler();
}

void KrCharacterController::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

void KrCharacterController::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void KrCharacterController::SetPositionAndRotation(Vec3 position, Quat rotation) {
    if (m_character && m_character->IsMovingByAnimator()) Object().SetPose(position, rotation);
}

void KrCharacterController::ActualRotate(Quat rotDelta) {
    Object().SetRotation(Object().Rotation() * rotDelta);
}

Vec3 KrCharacterController::Velocity() const {
    return m_characterController ? m_characterController->Velocity() : Vec3::Zero;
}

float KrCharacterController::GetCurrentGroundSpeed() const {
    return Velocity().Flat().Length();
}

float KrCharacterController::GetForwardAmount() const {
    return Velocity().Length();
}

float KrCharacterController::GetStrafeAmount() const {
    return GetForwardAmount();
}

void KrCharacterController::SetCollisionEnabled(bool enabled) {
    if (enabled != m_enableCollision) m_characterController->SetEnabled(enabled);
    m_enableCollision = enabled;
}

float KrCharacterController::MaxStepHeight() const {
    return m_characterController->StepOffset;
}

void KrCharacterController::SetMaxStepHeight(float height) {
    m_characterController->StepOffset = height;
}

float KrCharacterController::Height() const {
    return m_characterController->Height();
}

void KrCharacterController::SetHeight(float height) {
    m_characterController->SetHeight(height);
}

Vec3 KrCharacterController::Center() const {
    return m_characterController->Center();
}

void KrCharacterController::SetCenter(Vec3 center) {
    m_characterController->SetCenter(center);
}

float KrCharacterController::Radius() const {
    return m_characterController->Radius();
}

void KrCharacterController::SetRadius(float radius) {
    m_characterController->SetRadius(radius);
}

bool KrCharacterController::GroundedCheck(float customOffset) const {
    // The capsule is wider than the probe, and can come to rest on an edge that the probe misses.
    if (m_characterController->IsActiveAndEnabled() && m_characterController->IsGrounded()) return true;

    const Ray down{Object().Position() + Vec3::Up * groundOffset, Vec3::Down};
    // With the default settings and no custom offset, the probe's centre goes 0.3 m down from 0.2
    // m above his feet, so its lower edge gets 0.2 m below them.
    const float reach = groundCheckDistance + customOffset + ProbeMargin;
    for (const RayHit& hit : Physics::SphereCastAll(down, GroundProbeRadius, reach, groundLayers, Triggers::Ignore)) {
        // The probe starts inside his own body, so he can be among the hits; taking them all lets
        // the search go on past him.
        if (hit.Object == Object()) continue;
        if (debugMode) {
            Log::Info("DEBUG: GroundCheck cast hit: currentlyGrounded( {0} ): {1} vs me {2}", currentlyGrounded,
                      hit.Object->Name(), Object().Name());
        }
        return true;
    }
    if (debugMode) Log::Info("DEBUG: GroundCheck cast miss");
    return false;
}

void KrCharacterController::ForceCheckGround(float customOffset) {
    currentlyGrounded = GroundedCheck(customOffset);
}

void KrCharacterController::RefreshGround() {
    if (m_characterController->IsActiveAndEnabled()) m_characterController->Move(Vec3::Zero);
    currentlyGrounded = GroundedCheck(0.0f);
}

float KrCharacterController::GetHeightAboveGround(float maxDistanceToCheck) const {
    const Ray down{Object().Position() + Vec3::Up * groundOffset, Vec3::Down};
    // The sphere's radius equals its starting height, so it starts out touching foot level and the
    // distance it travels is his height: 1 m above flat ground its centre goes from 1.2 m to 0.2
    // m, which gives 1.
    const auto hit = Physics::SphereCast(down, groundOffset, maxDistanceToCheck, groundLayers, Triggers::Ignore);
    return hit ? hit->Distance : -1.0f;
}

bool KrCharacterController::CurrentlyAgainstAPlatform(Vec3& platformNormal) const {
    platformNormal = {};
    if (motionAnimator->IsEventPlaying()) return false;
    const auto hit = Physics::Raycast({Object().Position(), Object().Forward()}, Radius() + ProbeMargin, groundLayers);
    if (hit) platformNormal = hit->Normal.Flat();
    return hit.has_value();
}

void KrCharacterController::Jump(float jumpHeight) {
    // From v * v = 2 * g * h: a 1.2 m jump at a gravity of -9.81 gives sqrt(23.5), about 4.85 m/s.
    // Under downward gravity a negative height would give NaN. The gravity factor is not counted,
    // so the height holds for a factor of 1.
    if (!jumpForceHandledExternally) verticalSpeed = std::sqrt(jumpHeight * -2.0f * Physics::Gravity().y);
}

Ref<DummyRagdoll> KrCharacterController::Ragdoll() {
    if (!_ragdoll) _ragdoll = GetComponent<DummyRagdoll>();
    return _ragdoll;
}

}  // namespace Kr::Scripts
