/*
 * Turns the standing decisions about target, path and flight into aim, attack and movement on each
 * frame in which the body can move. EachFrame fetches the weapon's attack state, UpdateAttack
 * extends it and names the victim, and ProceedMove packs it with the direction into one input for
 * the animation controller, so the order of these steps matters. Obstacle flags gather between
 * moves and are dropped once a move has used them.
 */
#include "game/npc/fighting/SmartHumanoidController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/kinds/RangedAttackState.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/npc/sensors/SmartHumanoidCollisionTrigger.h"
#include "game/player/body/AttackState.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::AttackState;
using Game::Character::CharacterController::RangedAttackState;

namespace {

/// A speed factor so small that the body only turns.
constexpr float TurnOnSpotSpeed = 0.01f;

}  // namespace

void SmartHumanoidController::EachFrame() {
    if (!IsInited() || AnimationController->CantMove()) return;
    Object().SetLocalPose({}, {});
    currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
    UpdateAttack(currentAttackState);
    ProceedMove();
}

void SmartHumanoidController::UpdateAttack(AttackState& state) {
    HoldAim(state);
    // CanAttack is false in this state, so the sidestep has to be armed before the return below.
    // It lasts one second beyond the last frame that reports the state.
    if (state.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    // The state was taken before this change of weapon, so it describes the empty gun until the
    // next frame.
    if (!WeaponController->CheckCurrentWeaponAmmoExist()) DrawMeleeWeapon();
    if (!state.CanAttack || !enemyTarget) return;
    // An officer in a fight that the hero started with him keeps at it for as long as the hero does: once no star is
    // lit, his own attacks no longer hold the grudge on, and only the hero's blows do.
    TargetInfo* grudge = FindGrudge(enemyTarget);
    // AgeGrudges adds 0.5 per pass while the clock is below zero, so winding it to -10 gives a
    // personal grudge 20 more passes, about ten seconds from the latest attack.
    if (grudge && !IsHeroWhomThePoliceLeaveBe(enemyTarget)) grudge->enemyValue = FreshGrudge;
    WeaponController->Attack(enemyTarget);
    if (DebugLog) Log::Info("Target: {}", enemyTarget->Object().Name());
}

void SmartHumanoidController::HoldAim(AttackState& state) {
    // previousAim keeps the weapon's own answer, before the hold below alters it; a held aim
    // stored here would start a new hold each time one ended. An aim dropped at 10 s is held until
    // 12 s.
    if (std::exchange(previousAim, state.Aim) && !state.Aim) {
        lastAimTime = Time::Now();
        smoothAim = true;
    }
    smoothAim = smoothAim && Time::Now() < lastAimTime + AimDelay;
    if (smoothAim) state.Aim = true;
}

void SmartHumanoidController::ProceedMove() {
    const Vec3 position = rootTransform->Position();
    const Vec3 toEnemy = (enemyTargetPosition - position).Normalized();
    Vec3 move;
    Vec3 lookAt = enemyTargetPosition;
    float forward = 0;
    float sideways = 0;
    if (moveToDestination) {
        move = SteerOnTheMove();
        const bool moves = move != Vec3::Zero;
        forward = moves ? moveSpeed : 0;
        lookAt = position + (moves ? move : rootTransform->Forward());
    } else {
        NavMeshAgent->SetStopped(true);
        if (enemyTarget) {
            move = toEnemy;
            moveSpeed = TurnOnSpotSpeed;
        }
    }
    if (strafeTimer > 0) {
        move = toEnemy;
        forward = 0;
        sideways = 1;
        strafeTimer -= Time::Delta();
    }
    // Only the forward part is eased. With frames of 0.02 s it closes 4% of the gap each time:
    // from 0 towards 1 it gives 0.04, then 0.078.
    smoothedSpeed = Math::Lerp(smoothedSpeed, forward, LerpMult * Time::Delta());

    input = {.CamMove = move * moveSpeed,
             .InputMove = {sideways, smoothedSpeed, 0},
             .LookPos = lookAt + Vec3::Up * TargetHeightOffset,
             .SmoothAimRotation = true,
             .AimTurn = true,
             .AttackState = currentAttackState};
    AnimationController->Move(input);
    DropSensorStatus();
}

// A flight feeds the last chase path into the smoothing before the way out. The way out is the newest sample, so it
// outweighs the path when the two point apart, and a path that bends away from the enemy still shapes the flight.
Vec3 SmartHumanoidController::SteerOnTheMove() {
    const Vec3 position = rootTransform->Position();
    // With no path and nobody to flee from, this stays zero, which ProceedMove reads as standing
    // still.
    Vec3 v;
    if (NavMeshAgent->HasPath()) {
        const Vec3 along = SmoothVelocityVector((NavMeshAgent->SteeringTarget() - position).Normalized());
        v = attackEnemy ? along : CalculateMoveVectorWithObstaclesAvoid(along, EvadeTime);
    }
    if (currentActionState == ActionState::RunOut && enemyTarget) {
        const Vec3 away = SmoothVelocityVector((position - enemyTarget->Object().Position()).Normalized());
        v = CalculateMoveVectorWithObstaclesAvoid(away, RunOutEvadeTime);
    }
    return v;
}

Vec3 SmartHumanoidController::SmoothVelocityVector(Vec3 direction) {
    // Height is left out and the result is normalized, so smoothing bends the heading but never
    // changes the speed.
    velocityFilter.AddSample(direction.XZ());
    const Vec2 mean = velocityFilter.GetValue();
    return Vec3{mean.x, 0, mean.y}.Normalized();
}

Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, float evadeTime) {
    // While the timer runs, the stashed swerve replaces the wanted direction, so the body does not
    // turn back into the obstacle as soon as its front is clear.
    if (evadeTimer > 0) {
        if (stashedMoveVector == Vec3::Zero) stashedMoveVector = direction;
        direction = stashedMoveVector;
        evadeTimer -= Time::Delta();
        if (evadeTimer <= 0) stashedMoveVector = {};
    }
    if (frontBlocked) {
        // Left is taken only when right is blocked and left is free. Heading (0, 0, 1) with right
        // (1, 0, 0) becomes (0.71, 0, 0.71), and a front still blocked next frame turns the
        // stashed direction further.
        const Vec3 swerve = rightBlocked && !leftBlocked ? -rootTransform->Right() : rootTransform->Right();
        direction = stashedMoveVector = (direction + swerve).Normalized();
        evadeTimer = evadeTime;
    }
    return direction;
}

// Flags are only raised here and each move clears them, so a sensor must report again for as long
// as its side stays blocked.
void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType sensorType) {
    switch (sensorType) {
        case HumanoidSensorType::Front:
            frontBlocked = true;
            break;
        case HumanoidSensorType::Right:
            rightBlocked = true;
            break;
        case HumanoidSensorType::Left:
            leftBlocked = true;
            break;
    }
}

void SmartHumanoidController::DropSensorStatus() {
    frontBlocked = rightBlocked = leftBlocked = false;
}

}  // namespace Game::Enemy
