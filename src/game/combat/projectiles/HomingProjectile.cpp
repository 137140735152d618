/*
 * Moves a rocket in up to two straight legs, first to a point near the launcher and then to a
 * target or fixed position. The Init overloads choose the mode through flags, EachStep advances
 * the flight, and a contact ends it with an explosion. Launch clears all the flags, so an overload
 * must set its own after calling it. The collider stays off until the rocket is clear of its
 * start.
 */
#include "game/combat/projectiles/HomingProjectile.h"

#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

namespace {

// Metres.
constexpr float ArmingDistance = 1.2f;
constexpr float FirstPointTolerance = 0.1f;
// Tighter than the first point's tolerance, because reaching the end point stops the movement.
constexpr float EndPointTolerance = 0.01f;

}  // namespace

void HomingProjectile::Launch(Ref<HitEntity> owner) {
    currentOwner = owner;
    rigidbody = GetComponent<RigidBody>();
    sphereCollider = GetComponent<SphereCollider>();
    startPosition = Object().Position();
    homingStep = 0;
    // A rocket that met nothing went back to the pool in mid-flight.
    Disarm();
}

void HomingProjectile::Disarm() {
    if (sphereCollider) sphereCollider->SetEnabled(false);
    homingToFirstPos = homingToTarget = haveTarget = havePosition = isSimple = false;
}

void HomingProjectile::Init(Ref<HitEntity> owner, float /*explosionMaxDamage*/, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    // The explosion damage passed in is not used here. TemplateDamage takes its place.
    Arm(TemplateDamage, projectileDamage, damageType, damageReduction);
    Launch(owner);
    isSimple = true;
}

void HomingProjectile::Init(Ref<HitEntity> owner, Vec3 targetPosition, float explosionMaxDamage, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    Arm(explosionMaxDamage, projectileDamage, damageType, damageReduction);
    Launch(owner);
    // The first point turns with the rocket: it is an offset along its own axes, added to the
    // launch position.
    currentTargetPos = startPosition + Object().DirectionToWorld(FirstPoint);
    endPosition = targetPosition;
    havePosition = homingToFirstPos = true;
}

void HomingProjectile::Init(Ref<HitEntity> owner, Ref<HitEntity> target, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    // Set before the call below, which needs its aim point.
    currentTarget = WholeEntity(target);
    Init(owner, AimPointOf(currentTarget), explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // Must follow the call above, since Launch inside it resets this flag.
    haveTarget = true;
}

void HomingProjectile::EachStep() {
    if (isSimple) {
        // An unguided rocket is not moved here. Its collider comes on once it is 1.2 metres from
        // the start.
        if (Vec3::Distance(Object().Position(), startPosition) >= ArmingDistance) sphereCollider->SetEnabled(true);
        return;
    }
    if (homingToFirstPos && FlyTowards(currentTargetPos) < FirstPointTolerance) {
        homingToFirstPos = false;
        homingToTarget = true;
        // The second leg is measured from here, so both the start and the distance flown begin
        // afresh.
        startPosition = Object().Position();
        homingStep = 0;
        sphereCollider->SetEnabled(true);
    }
    // Also runs in the step that ended the first leg, so the rocket does not pause between the
    // two.
    if (homingToTarget) Home();
}

void HomingProjectile::Home() {
    // A target that has left the scene is not followed into its pool: the rocket flies to where it was last.
    haveTarget = haveTarget && currentTarget && currentTarget->Object().IsActiveInScene();
    if (haveTarget) endPosition = AimPointOf(currentTarget);
    // A fixed position is dropped on arrival and the rocket is no longer moved. With a live target
    // it keeps following, as the aim point may move away again.
    if (havePosition && FlyTowards(endPosition) < EndPointTolerance && !haveTarget) havePosition = false;
}

// The position is worked out anew from the leg's start, not from the last position. At speed 10
// and steps of 0.02 seconds, the fifth step puts the rocket 1 metre along the line to the current
// goal. A moving goal therefore swings the whole line, and MoveTowards keeps the rocket from
// overshooting.
float HomingProjectile::FlyTowards(Vec3 goal) {
    homingStep += Time::Delta() * Speed;
    const Vec3 position = Vec3::MoveTowards(startPosition, goal, homingStep);
    Object().SetPosition(position);
    // A goal equal to the start gives no direction to face.
    if (goal != startPosition) Object().SetForward(goal - startPosition);
    return Vec3::Distance(position, goal);
}

void HomingProjectile::WhenContactBegins(const Contact& contact) {
    if (const auto victim = EntityTouched(contact)) {
        // A direct hit counts as explosion damage, whatever damage type Init was given. The
        // explosion itself follows from onHit.
        victim->OnHit(DamageType::Explosion, currentOwner, ProjectileDamage, contact.Point, contact.Normal);
    }
    onHit();
}

void HomingProjectile::onHit() {
    PlaceExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

void HomingProjectile::DeInit() {
    Disarm();
    currentOwner = nullptr;
    PutAway(rigidbody);
}

}  // namespace Game::Weapons
