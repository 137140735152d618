/*
 * Holds back the base gun's fire until the barrels turn fast enough. Each state query below that
 * speed adds to it and answers Idle; above it the base class decides. EachStep turns the barrels
 * and slows them once the last attack is long enough ago.
 */
#include "game/combat/ranged/MinigunRangedWeapon.h"

#include "engine/core/Time.h"

using namespace Engine;
using Game::Character::CharacterController::RangedAttackState;

namespace Game::Weapons {

namespace {

constexpr float CoastingTime = 1.0f;  ///< Seconds after a missed shot before the barrels slow down.

}  // namespace

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    // Moving lastAttackTime along keeps EachStep from slowing the barrels while they spin up.
    LastGetStateTime = lastAttackTime = Time::Now();
    // With the defaults, queries in every frame add 30 per second, so passing 10 takes about a
    // third of a second.
    currentRotateSpeed += SpeedChange();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::EachStep() {
    if (currentRotateSpeed <= 0) return;
    if (RotatedObject && RotationAxisY) {
        RotatedObject->Rotate(RotationAxisY->Up(), currentRotateSpeed, Space::World);
    } else if (RotatedObject) {
        RotatedObject->Rotate(Vec3::Right, currentRotateSpeed);
    }
    // The last subtraction may land just below zero, which the check at the top treats as stopped.
    if (Time::Now() > lastAttackTime + AttackDelay + CoastingTime) currentRotateSpeed -= SpeedChange();
}

float MinigunRangedWeapon::SpeedChange() const {
    return Time::Delta() * CrankingCounter * speedRotation;
}

}  // namespace Game::Weapons
