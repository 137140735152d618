/*
 * Moves a fighter's body in two halves: Move turns the brain's wishes into animator parameters and
 * a velocity, and ApplyRootMotion turns the animator's step back into velocity. Init borrows the
 * parts of one body and must come before Move; DeInit lets go of them. The private steps of Move
 * share the fields, so their order counts: the turn needs the converted input, while friction,
 * gravity and the animator need the fresh ground check.
 */
#include "game/npc/fighting/SmartHumanoidAnimationController.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/kinds/RangedAttackState.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/player/body/MeleeAttackState.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/VehicleType.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::MeleeAttackState;
using Game::Character::CharacterController::RangedAttackState;
using Game::Character::CharacterController::TargetManager;
using Game::Effects::Explosion;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::VehicleType;

namespace {

constexpr float AutoTurnScale = 0.001f;
constexpr float StandingForward = 0.01f;  ///< Less forward than this counts as standing.
constexpr float MovingAmount = 0.1f;
constexpr float DampTime = 0.1f;  ///< Seconds.
// In metres.
constexpr float GroundRayLift = 0.1f;
// Counted from the lifted origin, so the ray ends 0.4 m below the object's position.
constexpr float GroundRayLength = 0.5f;
constexpr float StepRayLength = 0.4f;
constexpr float RobotRayLift = 3.0f;
constexpr float RobotRayLength = 5.0f;

}  // namespace

void SmartHumanoidAnimationController::Init(Ref<BaseNPC> controlledNPC) {
    controlledAnimator = controlledNPC->NPCAnimator;
    rbody = controlledNPC->NPCRigidbody;
    rootTransform = controlledNPC->Object();
    mainCollider = controlledNPC->SpecificNpcLinks->GetComponent<Collider>();
}

// Gives the body back with the gravity, root motion and surface that Move may have changed. Each
// part is checked by itself, so a second call does nothing.
void SmartHumanoidAnimationController::DeInit() {
    if (rbody) rbody->SetUsesGravity(true);
    if (controlledAnimator) controlledAnimator->ApplyRootMotion = true;
    if (mainCollider) mainCollider->SetSurface(nullptr);
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator && controlledAnimator->GetBool("ForceGet");
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    controlledAnimator->SetInteger("VehicleType", static_cast<int>(vehicleType));
    controlledAnimator->SetBool("ForceGet", force);
    controlledAnimator->SetBool("DeadInCar", driverDead);
    controlledAnimator->SetTrigger("StartInCar");
}

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator) return;
    input = newInput;
    lookPos = input.LookPos;
    // The steps below edit this copy, and it goes back to the body once at the end.
    velocity = rbody->Velocity();
    ConvertMoveInput();
    Turn();
    GroundCheck();
    UpdateVelocity();
    UpdateLocomotionParameters();
    UpdateAttackParameters();
    rbody->SetVelocity(velocity);
}

// A wish to go to the body's right gives atan2(1, 0), about 1.57 radians of turn, with no forward
// part and, when not aiming, a strafe of 1.
void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vec3 local = rootTransform->DirectionToLocal(input.CamMove);
    // A zero vector may come back with a negative zero in it, which reads as straight behind.
    turnAmount = local == Vec3::Zero ? 0 : std::atan2(local.x, local.z);
    // While aiming the legs follow InputMove as it stands, so the body can sidestep without facing
    // the way it goes.
    forwardAmount = input.AttackState.Aim ? input.InputMove.y : local.z;
    strafeAmount = input.AttackState.Aim ? input.InputMove.x : local.x;
}

void SmartHumanoidAnimationController::Turn() {
    // A standing body turns after its look only beyond the threshold. With the defaults, 120
    // degrees adds 120 * 2 * 0.001 = 0.24, which at 180 degrees per second makes about 43 degrees
    // per second.
    if (std::abs(forwardAmount) < StandingForward) {
        const float lookAngle = rootTransform->PointToLocal(lookPos).Yaw();
        if (std::abs(lookAngle) > AutoTurnThresholdAngle) turnAmount += lookAngle * AutoTurnSpeed * AutoTurnScale;
    }
    rootTransform->Rotate(Vec3::Up,
                          Time::Delta() * turnAmount * Math::Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount));
}

void SmartHumanoidAnimationController::GroundCheck() {
    // At 2.5 m/s upward or more the check is skipped, and onGround keeps its last value.
    if (velocity.y >= MaxCheckGroundVerticalVelocity / 2) return;
    const Vec3 position = rootTransform->Position();
    const Vec3 origin = position + Vec3::Up * GroundRayLift;
    const auto ground = Physics::Raycast({origin, Vec3::Down}, GroundRayLength, GroundLayerMask, Triggers::Ignore);
    // The old value is kept to tell a landing from standing on.
    const bool wasOnGround = std::exchange(onGround, ground.has_value());
    rbody->SetUsesGravity(!onGround);
    if (!onGround) return;

    // The pull towards the ground is left out while rising, or when something stands within 0.4 m
    // ahead, such as a step. The new pose keeps only the yaw, so it also sets the body upright.
    if (velocity.y <= 0 &&
        !Physics::Raycast({position, rootTransform->Forward()}, StepRayLength, GroundLayerMask, Triggers::Ignore)) {
        rootTransform->SetPose(Vec3::MoveTowards(position, ground->Point, Time::Delta() * GroundStickyEffect),
                               Quat::FromYaw(rootTransform->Euler().y));
    }
    // Fires only on the change from air to ground. It has to run before UpdateVelocity, which
    // flattens away the fall speed reported here.
    if (!wasOnGround && OnFallImpactCallback) OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::UpdateVelocity() {
    const bool standing = onGround && input.CamMove.Length() < Math::Epsilon;
    // High friction holds a standing body in place on a slope; zero friction keeps a moving or
    // falling one from catching on walls.
    if (mainCollider) mainCollider->SetSurface(standing ? HighFrictionMaterial : ZeroFrictionMaterial);
    if (onGround) {
        velocity = standing ? Vec3::Zero : velocity.Flat();
        return;
    }
    // The goal has the current y, so only the horizontal part is steered and the fall is left to
    // gravity. A frame of 0.02 s closes 2 * 0.02 = 4 per cent of the gap.
    velocity = Vec3::Lerp(velocity, (input.CamMove * AirSpeed).WithY(velocity.y), AirControl * Time::Delta());
    rbody->SetUsesGravity(true);
    // Normal gravity is already on, so only the part above 1 is added; a multiplier of 2 adds it
    // once more.
    rbody->AddForce(Physics::Gravity() * (GravityMultiplier - 1));
}

void SmartHumanoidAnimationController::UpdateLocomotionParameters() {
    Animator& animator = *controlledAnimator;
    // In the air the velocity comes from UpdateVelocity, so root motion is left to the ground.
    animator.ApplyRootMotion = onGround;
    animator.Speed = AnimSpeedMultiplier;
    animator.SetBool("Strafe", input.AttackState.Aim);
    animator.SetFloat("StrafeDir", strafeAmount);
    animator.SetFloat("Forward", forwardAmount, DampTime, Time::Delta());
    animator.SetBool("IsMoving", std::abs(strafeAmount) >= MovingAmount || std::abs(forwardAmount) > MovingAmount);
    if (!input.AttackState.Aim) animator.SetFloat("Turn", turnAmount, DampTime, Time::Delta());
    animator.SetBool("OnGround", onGround);
}

// Writes either the ranged or the melee parameters; those of the other kind keep their last
// values. A robot's blow becomes a smash when it has a prefab and nobody is in front, and then the
// melee move is not written.
void SmartHumanoidAnimationController::UpdateAttackParameters() {
    Animator& animator = *controlledAnimator;
    const auto& attack = input.AttackState;
    const bool melee = attack.MeleeAttackState != MeleeAttackState::None;
    const bool robot = Object().Tag() == "Robot";
    const bool smashes = melee && robot && SmashPrefab && !HasRobotInFront();
    animator.SetBool("DoMelee", melee);
    if (robot) animator.SetBool("DoSmash", smashes);
    if (!melee) {
        animator.SetInteger("RangedWeaponType", static_cast<int>(attack.RangedWeaponType));
        animator.SetBool("RangedWeaponShoot", attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool("RangedWeaponRecharge", attack.RangedAttackState == RangedAttackState::Recharge);
    } else if (!smashes) {
        animator.SetInteger("Melee", static_cast<int>(attack.MeleeAttackState));
        animator.SetInteger("MeleeWeaponType", static_cast<int>(attack.MeleeWeaponType));
    }
}

// The player counts as well as a robot, but only as the first thing hit: whatever stands nearer
// hides them.
bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const auto hit = Physics::Raycast({Object().Position() + Vec3::Up * RobotRayLift, Object().Forward()},
                                      RobotRayLength, TargetManager::Instance()->ShootingLayerMask);
    return hit && (hit->Object->Tag() == "Player" || hit->Object->Tag() == "Robot");
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner, const std::vector<Ref<SceneObject>>& ignored) {
    if (!SmashPrefab) return;
    PoolManager::Instance()
        ->GetFromPool<Explosion>(SmashPrefab, Object().Position() + Object().Forward())
        ->Init(owner, ignored);
}

// The rotation is taken even in the air, the step only on the ground and without its vertical
// part. A step of 0.05 m in 0.02 s becomes 2.5 m/s; a frame of zero length is skipped, as it would
// divide by zero.
void SmartHumanoidAnimationController::ApplyRootMotion() {
    if (!controlledAnimator) return;
    const Vec3 step = controlledAnimator->DeltaPosition();
    rbody->SetRotation(controlledAnimator->RootRotation());
    if (onGround && Time::Delta() > 0) rbody->SetVelocity(step.Flat() * MoveSpeedMultiplier / Time::Delta());
}

void SmartHumanoidAnimationController::WhenIkPass(int /*layer*/) {
    if (!controlledAnimator) return;
    IkGoals& goals = controlledAnimator->Ik();
    goals.LookWeight = LookAtWeights.weight;
    goals.LookBodyWeight = LookAtWeights.bodyWeight;
    goals.LookHeadWeight = LookAtWeights.headWeight;
    goals.LookClampWeight = LookAtWeights.clampWeight;
    // A look target wins over the point that the last Move was given.
    goals.LookPosition = lookTarget ? lookTarget->Position() : lookPos;
}

}  // namespace Game::Enemy
