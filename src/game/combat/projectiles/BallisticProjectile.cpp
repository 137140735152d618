/*
 * Handles a physics-driven projectile from arming to its return. Init stores the owner and works
 * out the explosion's strength for this shot. A contact that is not between two members of the
 * player's side hurts the entity touched, places the explosion and puts the projectile away.
 */
#include "game/combat/projectiles/BallisticProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/areas/Explosion.h"
#include "game/player/body/Player.h"

using namespace Engine;
using namespace Game::Character::CharacterController;
using Game::Character::Stats::StatsList;
using Game::Factions::Faction;

namespace Game::Weapons {

void BallisticProjectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    currentOwner = owner;
    Arm(explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // The multipliers go to separate copies, so ExplosionDamage and ExplosionForce keep their
    // values. A damage of 100 with a multiplier of 1.5 explodes for 150.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const auto hero = owner.As<Player>()) {
        finalExplosionDamage *= hero->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= hero->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (!rigidBody) rigidBody = GetComponent<RigidBody>();
    PassThrough(owner.Is<Player>() ? owner->MainCollider : nullptr);
}

void BallisticProjectile::PassThrough(Ref<Collider> shooter) {
    const auto own = GetComponent<Collider>();
    // Collisions with the previous shooter are restored as the new one is stored. Otherwise a
    // reused projectile would go on passing through everyone who had fired it.
    Physics::IgnoreCollision(own, std::exchange(passedCollider, shooter), false);
    Physics::IgnoreCollision(own, shooter);
}

void BallisticProjectile::WhenContactBegins(const Contact& contact) {
    const auto onPlayersSide = [](Ref<HitEntity> entity) { return entity && entity->Faction == Faction::Player; };
    // A contact is ignored only when both sides belong to the player's faction. A wall has no
    // entity, so it still sets the projectile off.
    if (!onPlayersSide(currentOwner) || !onPlayersSide(EntityTouched(contact))) Strike(contact);
}

void BallisticProjectile::Strike(const Contact& contact) {
    if (const auto victim = EntityTouched(contact)) {
        victim->OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.Point, contact.Normal, DefenceIgnorance);
    }
    onHit();
}

void BallisticProjectile::onHit() {
    // The explosion must get its owner before DeInit clears it.
    PlaceExplosion()->Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

void BallisticProjectile::DeInit() {
    currentOwner = nullptr;
    PutAway(rigidBody);
}

}  // namespace Game::Weapons
