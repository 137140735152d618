/*
 * Answers questions about hit entities: which one a hit box stands for, whether two are friendly,
 * where to aim and which layer to use.
 */
#include "game/combat/weapons/HitBoxes.h"

#include "game/npc/body/BodyPartDamageReciever.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

Ref<HitEntity> WholeEntity(Ref<HitEntity> entity) {
    const auto hitBox = entity.As<Enemy::BodyPartDamageReciever>();
    // An unset RerouteEntity is returned as it is, so callers can get an empty reference.
    return hitBox ? hitBox->RerouteEntity : entity;
}

bool IsFriendly(Ref<HitEntity> entity, Ref<HitEntity> towards) {
    // With either side missing there are no factions to compare, and the answer is false.
    if (!entity || !towards) return false;
    return Factions::FactionsManager::Instance()->GetRelations(entity->Faction, towards->Faction) ==
           Factions::Relations::Friendly;
}

Vec3 AimPointOf(Ref<HitEntity> entity) {
    // Requires a non-null entity.
    return entity->Object().Position() + entity->NPCShootVectorOffset();
}

LayerMask CharacterLayerMask() {
    return LayerMask::Named({"Character"});
}

}  // namespace Game::Weapons
