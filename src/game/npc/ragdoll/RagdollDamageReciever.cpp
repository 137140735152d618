/*
 * Passes blows to a single bone on to the RagdollStatus that holds the health of the whole body.
 * Hits arrive through OnHit, which scales them and adds a push; collisions arrive through
 * WhenContactBegins, which drops the slow and harmless ones. Both need RdStatus, which the status
 * sets when it adds the bone and clears when it lets go. Drag is separate and lets a rope yank the
 * body by its hips.
 */
#include "game/npc/ragdoll/RagdollDamageReciever.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/ragdoll/RagdollState.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/abilities/RopeDragAbility.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

using namespace Engine;
using Code::Game::Character::CharacterController::Abilities::RopeDragAbility;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;

namespace {

/// The hero's ragdoll takes no harm from this layer.
constexpr int HarmlessToHeroLayer = 13;
// Bounds the climb in Drag when no parent is named "hips".
constexpr int MaxStepsToHips = 20;

}  // namespace

void RagdollDamageReciever::WhenStarted() {
    Health->Setup();
    Dead = false;
}

Ref<RigidBody> RagdollDamageReciever::BodyPartRigidbody() {
    if (!rigidBody) rigidBody = GetComponent<RigidBody>();
    return rigidBody;
}

float RagdollDamageReciever::Magnitude() {
    return BodyPartRigidbody()->Velocity().Length();
}

void RagdollDamageReciever::DeInit() {
    // The exchange empties the field as the sensor goes back, so a second DeInit can't return it
    // twice.
    if (RecieverSensor) PoolManager::Instance()->ReturnToPool(std::exchange(RecieverSensor, nullptr));
}

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    // A fatal hit clears RdStatus, and should still throw the corpse.
    const Ref<RagdollStatus> status = RdStatus;
    if (!status) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    // The push uses the damage before the bone's multiplier, capped at 15. Damage 30 gives 15 / 20
    // = 0.75, which ApplyForce raises to 1.125 for this bone.
    if (BodyPartRigidbody())
        status->ApplyForce(rigidBody,
                           hitVector.Normalized() * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::Drag(const RayHit& hit, Ref<RigidBody> source) {
    Ref<SceneObject> hips = Object();
    // Climbs until it meets the hips, an object without a parent, or the step limit.
    for (int step = 0; step < MaxStepsToHips && hips->Name() != "hips" && hips->Parent(); ++step) hips = hips->Parent();

    Ref<RigidBody> pulled = hips->GetComponent<RigidBody>();
    if (!pulled) {
        // The object reached has no body of its own, so the rope pulls this bone instead.
        pulled = BodyPartRigidbody();
    } else if (const auto wakeUper = hips->GetComponentInChildren<RagdollWakeUper>()) {
        // Waking is switched off before the pull, so that the body doesn't get up while it is
        // being dragged.
        wakeUper->SetRagdollWakeUpStatus(false);
    }
    RopeDragAbility::Push(pulled, RopePull, RopePull, hips->Position() - Object().Position(), hit, source);
}

bool RagdollDamageReciever::IsHarmless(const SceneObject& other) const {
    if (other.IsUnder(rootParent)) return true;
    if (Faction == Factions::Faction::Player && other.Layer() == HarmlessToHeroLayer) return true;
    // Scenery hurts only a body under physics; during the get-up clip or the blend, touching the
    // ground is expected. This reads RdStatus, so the caller must have checked it.
    return RdStatus->wakeUper->CurrentState != RagdollState::Ragdolled &&
           LayerMask::Named({"Terrain", "SimpleStaticObject", "ComplexStaticObject"}).Contains(other.Layer());
}

void RagdollDamageReciever::WhenContactBegins(const Contact& contact) {
    if (!RdStatus || !contact.Point.IsFinite() || !contact.Normal.IsFinite()) return;
    const float damage = contact.ImpactSpeed();
    if (std::abs(damage) < OnCollisionKnockingTreshold || IsHarmless(contact.OtherCollider->Object())) return;
    // Goes straight to the status, past this bone's OnHit, so a crash gets neither the bone's
    // multiplier nor the extra push. A head striking a wall at 8 passes on 8, not 40.
    RdStatus->OnHit(DamageType::Collision, nullptr, std::max(damage, 0.0f), contact.Point, contact.Normal.Normalized());
}

}  // namespace Game::Enemy
