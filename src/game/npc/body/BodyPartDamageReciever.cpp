/*
 * Hands each hit to RerouteEntity and keeps no damage itself; without one the hit is lost. With a
 * DamageCounter of 3, a shot of 10 arrives as 30 and a melee hit of 10 stays 10.
 */
#include "game/npc/body/BodyPartDamageReciever.h"

#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;

void BodyPartDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                   Vec3 hitVector, float defenceReduction) {
    const float multiplier = damageType == DamageType::MeleeHit ? 1.0f : DamageCounter;
    if (RerouteEntity)
        RerouteEntity->OnHit(damageType, owner, damage * multiplier, hitPos, hitVector, defenceReduction);
}

}  // namespace Game::Enemy
