/*
 * Runs an area that is active for a set time or, with a near-zero duration, for as long as it is
 * enabled. Activate switches on the trigger collider, collects what already overlaps it and starts
 * the effect, after which trigger events keep the collider list current. EachStep ends timed areas
 * through Deactivate, which empties the list. Repeated calls to either do nothing while the state
 * already matches.
 */
#include "game/combat/areas/EffectArea.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/visuals/BaseFX.h"

using namespace Engine;

namespace {

constexpr float ShortestDuration = 0.001f;  ///< Seconds.
constexpr float ShapelessRadius = 1.0f;     ///< Metres.

}  // namespace

bool EffectArea::IsPermanent() const {
    // Zero and negative durations fall below the limit too and count as permanent.
    return EffectDuration < ShortestDuration;
}

void EffectArea::WhenAwake() {
    if (!TriggerCollider) TriggerCollider = GetComponent<Collider>();
    if (TriggerCollider) {
        TriggerCollider->SetTrigger(true);
        // Stays off until Activate, so that an idle area gathers no colliders from this trigger.
        TriggerCollider->SetEnabled(false);
    }
    if (VisualEffects) {
        VisualEffects->EffectDuration = EffectDuration;
        VisualEffects->StartEffect();
    }
}

void EffectArea::WhenEnabled() {
    // Timed areas are not started here and wait for an explicit Activate.
    if (IsPermanent()) Activate();
}

void EffectArea::WhenDisabled() {
    if (IsPermanent()) Deactivate();
}

void EffectArea::EachStep() {
    // A duration of 3 seconds started at 10.0 ends in the first step at 13.0 or later.
    if (effectIsActive && !IsPermanent() && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

void EffectArea::WhenTriggerEnters(Ref<Collider> other) {
    // The overlap queries in CheckTrigger filter by layer themselves, but trigger events need the
    // test here.
    if (AffectedLayers.Contains(other->Object().Layer())) UpdateAffectedColliders(other, false);
}

void EffectArea::WhenTriggerExits(Ref<Collider> other) {
    if (AffectedLayers.Contains(other->Object().Layer())) UpdateAffectedColliders(other, true);
}

void EffectArea::Activate() {
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Time::Now();
    if (TriggerCollider) TriggerCollider->SetEnabled(true);
    // Collects those who were inside before the trigger came on. If an enter event follows for one
    // of them, the duplicate check absorbs it.
    UpdateAffectedColliders(CheckTrigger(TriggerCollider), false);
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Activate(Ref<Game::Character::CharacterController::HitEntity> initiator) {
    // Stored first, so that the start of the effect can already read it. On an area that is
    // already active, the call changes only the initiator.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Deactivate() {
    if (!effectIsActive) return;
    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::UpdateAffectedColliders(const std::vector<Ref<Collider>>& incColliders, bool remove) {
    for (const auto& collider : incColliders) UpdateAffectedColliders(collider, remove);
}

void EffectArea::UpdateAffectedColliders(Ref<Collider> incCollider, bool remove) {
    if (remove) {
        // Removal does not consult the ignore list, so a collider that was added before being
        // ignored can still leave.
        RemoveFirst(affectedColliders, incCollider);
    } else if (!Contains(ignoreColliders, incCollider) && !Contains(affectedColliders, incCollider)) {
        affectedColliders.push_back(incCollider);
    }
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const auto& collider : affectedColliders) Log::Info("{}", collider->Object().Name());
}

// Queries the space in the shape of the given collider. Shapes other than sphere, box and capsule
// are treated as a sphere of ShapelessRadius around the object.
std::vector<Ref<Collider>> EffectArea::CheckTrigger(Ref<Collider> sensorCollider) {
    const Vec3 position = Object().Position();
    if (const auto sphere = sensorCollider.As<SphereCollider>()) {
        return Physics::OverlapSphere(position + sphere->Center(), sphere->Radius(), AffectedLayers);
    }
    if (const auto box = sensorCollider.As<BoxCollider>()) {
        return Physics::OverlapBox(position + box->Center(), box->WorldBounds().Extents(), box->Object().Rotation(),
                                   AffectedLayers);
    }
    if (const auto capsule = sensorCollider.As<CapsuleCollider>()) {
        const Vec3 centre = position + capsule->Center();
        Vec3 toEnd;
        // The query takes the centres of the two end spheres, not the tips: a height of 2 and a
        // radius of 0.5 give an offset of 0.5, and the spheres then reach 1 either way from the
        // centre.
        toEnd[static_cast<int>(capsule->Direction())] = capsule->Height() / 2 - capsule->Radius();
        return Physics::OverlapCapsule(centre + toEnd, centre - toEnd, capsule->Radius(), AffectedLayers);
    }
    return Physics::OverlapSphere(position, ShapelessRadius, AffectedLayers);
}
