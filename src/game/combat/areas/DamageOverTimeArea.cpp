/*
 * Adds periodic damage to the collider tracking of its base area. Colliders that enter, or are
 * found inside on activation, are turned into hit entities and listed without duplicates. EachStep
 * hits everyone on that list once per TicPeriod, and deactivating empties it.
 */
#include "game/combat/areas/DamageOverTimeArea.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;

void DamageOverTimeArea::EachStep() {
    EffectGrowingArea::EachStep();
    // Neither activation nor entry restarts the beat: with a period of 1 second and a tick at 5.0,
    // someone who enters at 5.8 is hit at about 6.0.
    if (Time::Now() - lastTicTime < TicPeriod) return;
    HitThemAll();
    lastTicTime = Time::Now();
}

void DamageOverTimeArea::WhenTriggerEnters(Ref<Collider> other) {
    EffectGrowingArea::WhenTriggerEnters(other);
    UpdateAffectedHitEntities(other->GetComponent<HitEntity>(), false);
}

void DamageOverTimeArea::WhenTriggerExits(Ref<Collider> other) {
    EffectGrowingArea::WhenTriggerExits(other);
    UpdateAffectedHitEntities(other->GetComponent<HitEntity>(), true);
}

void DamageOverTimeArea::Activate() {
    EffectGrowingArea::Activate();
    // Reads affectedColliders, so it has to follow the base activation.
    UpdateAffectedHitEntities();
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::UpdateAffectedHitEntities(Ref<HitEntity> entity, bool remove) {
    // Done for adding and removing alike, so both search the list for the same entity. The ignore
    // list is compared with this result too, not with the entity passed in.
    entity = Game::Weapons::WholeEntity(entity);
    if (remove) {
        RemoveFirst(affectedHitEntities, entity);
    } else if (entity && !Contains(ignoreHitEntities, entity) && !Contains(affectedHitEntities, entity)) {
        affectedHitEntities.push_back(entity);
    }
}

void DamageOverTimeArea::UpdateAffectedHitEntities(const std::vector<Ref<HitEntity>>& entities, bool remove) {
    for (const auto& entity : entities) UpdateAffectedHitEntities(entity, remove);
}

void DamageOverTimeArea::UpdateAffectedHitEntities() {
    for (const auto& collider : affectedColliders) {
        if (collider) UpdateAffectedHitEntities(collider->GetComponent<HitEntity>(), false);
    }
}

void DamageOverTimeArea::HitThemAll() {
    // A hit can change the list.
    const auto victims = affectedHitEntities;
    for (const auto& victim : victims) {
        // An inactive victim is passed over but stays listed, so it can be hit again once active.
        if (victim && victim->IsActiveAndEnabled()) victim->OnHit(DamageType, areaInitiator, DamagePerTic, {}, {});
    }
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity || entity->IsDead(); });
}
