/*
 * Deals the damage and push of a blast to what surrounds its object. Init stores the values of
 * this blast, emits the visual effect, runs ExplosionProcess and hands the object back to the
 * pool, all within one call. ExplosionProcess passes the overlapping colliders one by one to
 * Strike, which works out distance, direction, damage and force and then picks a handler by the
 * component it finds. The handlers read those results from member fields, so they make sense only
 * during a strike.
 */
#include "game/combat/areas/Explosion.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/city/props/PseudoDynamicObject.h"
#include "game/combat/shots/ExplosionSFX.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BodyPartDamageReciever.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableTank.h"
#include "packages/events/FeedbackPlayer.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PseudoDynamicObject;

namespace Game::Effects {

namespace {

constexpr float LeastVehicleLift = 0.3f;  ///< Share of the push.

}  // namespace

void Explosion::Init(Ref<HitEntity> initiator, const Ignored& ignored) {
    Init(initiator, MaxDamage, ExplosionRange, MaxForce, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignored) {
    Init(initiator, maxDamage, explosionRange, MaxForce, ignored);
}

// The shorter overloads end here, with configured fields in place of the arguments they lack.
void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const Ignored& ignored) {
    explosionInitiator = initiator;
    currentMaxDamage = maxDamage;
    currentRange = explosionRange;
    currentMaxForce = explosionForce;

    if (const auto effect = Character::Extras::ExplosionSFX::Instance())
        effect->Emit(Object().Position(), ExplosionFxPrefab);
    ExplosionProcess(ignored);
    // Comes last, since ExplosionProcess still needs this object's position and fields.
    GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
}

void Explosion::ExplosionProcess(const Ignored& ignored) {
    for (const auto& collider : Physics::OverlapSphere(Object().Position(), currentRange, AffectedLayerMask)) {
        // An earlier hit of this blast may have sent the collider back to its pool.
        if (!collider || !collider->Object().IsActiveInScene() || OneOfThem(ignored, collider->Object())) continue;
        Shielded(this, "a blast", [&] { Strike(collider); });
    }
    // The object is reused, so entities left in these lists would be spared by its next blast.
    explodedEntities.clear();
    explodedRagdollStatus.clear();
    if (explosionPlayer) explosionPlayer->Play();
}

void Explosion::Strike(Ref<Collider> collider) {
    const Vec3 centre = Object().Position();
    currentTargetPos = collider->ClosestPointOnBounds(centre);
    currentDistance = Vec3::Distance(centre, currentTargetPos);
    currentDirection = (currentTargetPos - centre).Normalized();
    // Falls from 1 at the centre to 0 at the edge of the range. With a range of 10 and a distance
    // of 2.5 it is 0.75, so 100 damage becomes 75 and a force of 1000 becomes 750.
    const float strength = 1 - Math::InverseLerp(0, currentRange, currentDistance);
    currentForce = currentMaxForce * strength;
    currentDamage = currentMaxDamage * strength;

    Ref<Component> target;
    switch (GetExplodableType(collider, target)) {
        case ExplodableTypes::PDO:
            return ExplodePDO(target);
        case ExplodableTypes::BodyPartDMGReceiver:
            return ExplodeBodyPart(target);
        case ExplodableTypes::RagdollReciever:
            return ExplodeRagdollReciever(target);
        case ExplodableTypes::HitEntity:
            return ExplodeHitEntity(target);
        case ExplodableTypes::Ragdoll:
            return ExplodeRagdoll(target);
        default:
            return;
    }
}

// The first match wins, so the order matters: a collider with both a PseudoDynamicObject and a
// HitEntity counts as a PDO, and the blast does not call its OnHit. A collider with none of these
// components is left alone, even if it has a RigidBody.
ExplodableTypes Explosion::GetExplodableType(Ref<Collider> collider, Ref<Component>& component) {
    if ((component = collider->GetComponent<PseudoDynamicObject>())) return ExplodableTypes::PDO;
    if ((component = collider->GetComponent<Enemy::BodyPartDamageReciever>()))
        return ExplodableTypes::BodyPartDMGReceiver;
    if ((component = collider->GetComponent<Enemy::RagdollDamageReciever>())) return ExplodableTypes::RagdollReciever;
    if ((component = collider->GetComponent<HitEntity>())) return ExplodableTypes::HitEntity;
    if ((component = collider->GetComponent<Enemy::RagdollMark>())) return ExplodableTypes::Ragdoll;
    return ExplodableTypes::None;
}

// Sparing an object also spares what hangs beneath it. Empty references in the list are skipped.
bool Explosion::OneOfThem(const Ignored& ignored, Ref<SceneObject> object) {
    return std::any_of(ignored.begin(), ignored.end(),
                       [&](const auto& spared) { return spared && object->IsUnder(spared); });
}

bool Explosion::TargetIsBlocked(Vec3 targetPoint) const {
    return Physics::Linecast(Object().Position(), targetPoint, ExplosionBlockerLayerMask).has_value();
}

// Damages an entity once per blast, however many of its colliders are caught. It is recorded only
// after the shelter test, so a sheltered collider leaves the way open for an exposed one. The
// first exposed collider sets the damage, even if a later one is nearer.
void Explosion::ExplodeHitEntity(Ref<Component> component) {
    const auto entity = component.As<HitEntity>();
    if (!entity || !entity->IsEnabled() || Contains(explodedEntities, entity) || TargetIsBlocked(currentTargetPos))
        return;
    explodedEntities.push_back(entity);
    entity->OnHit(DamageType, explosionInitiator, currentDamage, currentTargetPos, currentDirection);

    // OnHit has already run, so the reactions below see the entity as the damage left it.
    if (!ChangeHumanOnRagdoll) return;
    if (entity.Is<Enemy::HumanoidStatusNPC>()) {
        ExplodeNPC(entity);
    } else if (entity.Is<Enemy::RagdollStatus>()) {
        ExplodeRagdoll(entity);
    } else if (entity.Is<Vehicle::VehicleStatus>()) {
        ExplodeVehicle(entity);
    }
}

// The hit goes to the entity that WholeEntity returns, while damage, point and direction stay
// those of the struck part.
void Explosion::ExplodeBodyPart(Ref<Component> component) {
    ExplodeHitEntity(Weapons::WholeEntity(component.As<HitEntity>()));
}

// Receivers that share a status lead to a single attempt on it. The cast needs no check, because
// GetExplodableType has just found this type.
void Explosion::ExplodeRagdollReciever(Ref<Component> component) {
    const Ref<HitEntity> status = component.As<Enemy::RagdollDamageReciever>()->RdStatus;
    if (Contains(explodedRagdollStatus, status)) return;
    explodedRagdollStatus.push_back(status);
    ExplodeHitEntity(status);
}

// Reached from a RagdollMark, without damage and whatever ChangeHumanOnRagdoll says, or from
// ExplodeHitEntity after the damage.
void Explosion::ExplodeRagdoll(Ref<Component> component) {
    ExplodeRigidbody(component->GetComponent<RigidBody>(), ForceMultipliers.ragdoll);
}

// Tests for shelter itself, because this push does not go through ExplodeRigidbody, which does so
// for the others.
void Explosion::ExplodePDO(Ref<Component> component) {
    if (TargetIsBlocked(currentTargetPos)) return;
    component.As<PseudoDynamicObject>()->ReplaceOnDynamic(currentDirection * (currentForce * ForceMultipliers.PDO));
}

void Explosion::ExplodeNPC(Ref<Component> component) {
    const auto victim = component.As<Enemy::HumanoidStatusNPC>();
    if (victim->IsDead() || !victim->Ragdollable) return;
    // The added unit vector keeps a slight upward push even at the edge of the range, where the
    // force is 0.
    victim->ReplaceOnRagdoll(true, currentDirection * (currentForce * ForceMultipliers.human) + Vec3::Up);
}

void Explosion::ExplodeVehicle(Ref<Component> status) {
    const auto vehicle = status->GetComponentInParent<Vehicle::DrivableVehicle>();
    const auto body = vehicle ? vehicle->MainRigidbody() : nullptr;
    if (!body) return;

    const float push =
        currentForce * (vehicle.Is<Vehicle::DrivableTank>() ? ForceMultipliers.hevyVehicle : ForceMultipliers.car);
    // With a push of 500 this adds between 150 and 500 upwards.
    const float lift = Random::Range(LeastVehicleLift, 1.0f);
    const float roll = currentDirection.y < 0 ? 1.0f : -1.0f;
    // The cross product gives a horizontal axis at right angles to the blast. An impulse changes
    // the motion of a heavy body less, so the torque is multiplied by the mass to make up for it;
    // the force is not, and heavier vehicles gain less speed.
    ExplodeRigidbody(body, (Vec3::Up * lift + currentDirection) * push,
                     Vec3::Cross(currentDirection, Vec3::Up) * (push * roll * body->Mass()));
}

void Explosion::ExplodeRigidbody(Ref<Component> component, float multiplier) {
    ExplodeRigidbody(component, currentDirection * (currentForce * multiplier), Vec3::Zero);
}

// A component that is empty or no RigidBody is skipped, so callers may pass on the result of a
// failed lookup.
void Explosion::ExplodeRigidbody(Ref<Component> component, Vec3 force, Vec3 torque) {
    const auto body = component.As<RigidBody>();
    // A body that this blast has just pooled would keep the push for its next life.
    if (!body || !body->Object().IsActiveInScene()) return;
    if (body->Mass() < MinMassToBeExploded || TargetIsBlocked(currentTargetPos)) return;
    body->AddForce(force, ForceMode::Impulse);
    if (torque != Vec3::Zero) body->AddTorque(torque, ForceMode::Impulse);
}

}  // namespace Game::Effects
