/*
 * Takes damage for a character and turns it into alarms, falls, death and drops. Direct hits enter
 * at OnHit; contacts are first converted to damage from their direction and speed, and then take
 * the same path. A slow check watches for a body that is being carried along too fast and reports
 * it through the same hook as a hard collision. That hook, OnCollisionSpecific, does nothing here
 * and is left to derived classes. Death drops pickups before the body returns to the pool.
 */
#include "game/npc/body/BaseStatusNPC.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Layers.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/factions/EntityManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/stats/StatsList.h"
#include "game/player/stats/StatsManager.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerManager;
using Game::Character::Extras::EntityManager;
using Game::Character::Stats::StatsList;
using Game::Character::Stats::StatsManager;
using Game::GlobalComponent::PoolManager;
using Game::PickUps::PickUpManager;
using Game::Vehicle::VehicleStatus;

namespace {

constexpr float SpeedCheckPeriod = 1.0f;
/// How closely a blow must follow the body's forward to count as coming from behind.
constexpr float FromBehindCosine = 0.2f;
/// The value of a pickup stat at which the drop is certain.
constexpr float CertainDropStat = 50.0f;

// The chance grows in line with the stat. A stat of 25 gives a threshold of 0.5, so about half the
// draws succeed; at 50 the threshold is 0.
bool DrawDrop(StatsList chanceStat) {
    return Random::Value() > 1 - StatsManager::Instance()->GetPlayerStat(chanceStat) / CertainDropStat;
}

}  // namespace

void BaseStatusNPC::WhenAwake() {
    HitEntity::WhenAwake();
    slowUpdateProc = {[this] { CheckSpeed(); }, SpeedCheckPeriod};
    isTransformer = static_cast<bool>(GetComponent<Transformer>());
    BaseNPC = GetComponent<Enemy::BaseNPC>();
}

// A body can be enabled far from where it was last used. Restarting the position and the timer
// keeps that jump from being taken for speed.
void BaseStatusNPC::WhenEnabled() {
    lastPosition = Object().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void BaseStatusNPC::Init() {
    Initialization(true, true);
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // The alarm goes out before the damage is handled, so a hit that kills still raises it. A hit
    // without an owner has nobody to blame and alarms no one.
    if (owner && !ignoreAlarm)
        EntityManager::Instance()->OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (IsEnabled()) BaseNPC->OnAlarm(disturber, victim);
}

void BaseStatusNPC::WhenContactBegins(const Contact& contact) {
    // A NaN normal would make the damage NaN, which slips past the threshold test below. The
    // relative velocity replaces it, and the damage then becomes the speed squared: 4 gives 16.
    const Vec3 normal = std::isnan(contact.Normal.x) ? contact.RelativeVelocity : contact.Normal;
    const float damage = CollisionDamage(contact, normal);
    // The size counts, not the sign: -12 passes the threshold but is dealt as 0 damage, and it can
    // still reach the collision hook.
    if (std::abs(damage) < OnCollisionKnockingTreshold) return;

    const Vec3 point = std::isnan(contact.Point.x) ? Object().Position() : contact.Point;
    OnHit(DamageType::Collision, FindCollisionDriver(contact), std::max(damage, 0.0f), point, normal.Normalized());
    // Dead is read after OnHit because that very hit may have killed the character. Contacts
    // without a rigid body and contacts with other humanoids do not reach the hook.
    if (!Dead && contact.OtherBody && !contact.OtherObject->GetComponent<HumanoidNPC>()) OnCollisionSpecific(contact);
}

// The two factors multiply: a base of 4 from a BigDynamic object that strikes from behind becomes
// 4 * 3 * 2 = 24. From behind means within about 78 degrees of the body's forward.
float BaseStatusNPC::CollisionDamage(const Contact& contact, Vec3 normal) const {
    float damage = Vec3::Dot(normal, contact.RelativeVelocity);
    if (contact.OtherCollider && contact.OtherCollider->Object().Layer() == Engine::Layers::ByName("BigDynamic")) {
        damage *= OnBigDynamicCollisionForceCounter;
    }
    if (Vec3::Dot(Object().Forward(), contact.RelativeVelocity.Normalized()) > FromBehindCosine) {
        damage *= OnBackCollisionRelativeForceCouter;
    }
    return damage;
}

Ref<HitEntity> BaseStatusNPC::FindCollisionDriver(const Contact& contact) {
    const auto vehicle = contact.OtherCollider ? contact.OtherCollider->GetComponent<VehicleStatus>() : nullptr;
    return vehicle ? vehicle->GetVehicleDriver() : nullptr;
}

void BaseStatusNPC::CheckSpeed() {
    // The position is renewed on every check, even while the timer runs, so the first speed that
    // is judged covers one period and not the whole wait.
    const Vec3 moved = Object().Position() - std::exchange(lastPosition, Object().Position());
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
    } else if (moved.Flat().Length() / slowUpdateProc.DeltaTime() > MinVelocityToFall) {
        // With a period of 1 second, 9 metres along the ground is above the limit of 8. The
        // contact is empty, so overrides must cope with one that has no other body.
        OnCollisionSpecific(Contact{});
    }
}

void BaseStatusNPC::OnDie() {
    HitEntity::OnDie();
    // The drops are placed around the body, so they must be made before it goes back to the pool.
    DropPickup();
    PoolManager::Instance()->ReturnToPool(this);
    OnDieEvent.Raise();
}

void BaseStatusNPC::DropPickup() {
    const auto pickups = PickUpManager::Instance();
    const Vec3 position = Object().Position();
    const bool dropsHealth = DrawDrop(StatsList::HealthPickupChance);
    const bool dropsArmor = DrawDrop(StatsList::BodyArmorPickupChance);
    if (dropsHealth)
        pickups->GenerateHealthPackOnPoint(position + Object().Forward(), PickUpManager::HealthPackType::Large);
    if (dropsArmor) pickups->GenerateBodyArmorOnPoint(position - Object().Forward());

    const auto& heroHealth = PlayerManager::Instance()->Player->Health;
    // Money depends on the hero's health and not on a draw: with a maximum of 100, a health of 26
    // brings it and 25 does not.
    if (heroHealth->Current > heroHealth->Max * MinPlayerHealthProcentForHealthPack) {
        pickups->GenerateMoneyOnPoint(position + Object().Right());
    }
}

}  // namespace Game::Enemy
