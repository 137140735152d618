/*
 * Gives a seated driver a body that can be hit. Init copies health, defence and faction from the
 * real character, so it must run before hits arrive. An NPC driver then loses the copied health,
 * while hits on the player go on to the Player script. Death is reported to whichever of the two
 * is driving, and the object returns to the pool.
 */
#include "game/npc/body/DriverStatus.h"

#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/body/Player.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Factions::FactionsManager;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::DummyDriver;

void DriverStatus::Init(Ref<SceneObject> driverObject, bool vulnerable) {
    Initialization(true, true);
    inArmoredVehicle = !vulnerable;
    Dead = false;
    dummyDriver = driverObject->GetComponent<DummyDriver>();
    playerScript = driverObject->GetComponent<Player>();
    Ref<HitEntity> mirrored = playerScript;
    // A DummyDriver takes precedence over a Player on the same object.
    if (dummyDriver) mirrored = dummyDriver->DriverNPC->GetComponent<BaseStatusNPC>();
    if (!mirrored) return;

    isPlayer = !dummyDriver;
    Health->Max = mirrored->Health->Max;
    // A template has never been filled up.
    Health->Current = mirrored->Object().IsTemplate() ? Health->Max : mirrored->Health->Current;
    Defence = mirrored->Defence;
    Faction = mirrored->Faction;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool isTheVehicle = isPlayer && playerScript->IsTransformer;
    // Armour stops everything but Instant damage. A player who is a transformer is the vehicle, so
    // armour does not shield them.
    if (inArmoredVehicle && damageType != DamageType::Instant && !isTheVehicle) return;
    // This comes after the armour test, so a shot that the armour stops is not reported as an
    // attack.
    if (owner && owner->Faction == Factions::Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(this);
    if (isPlayer) {
        playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    } else {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    if (isPlayer) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else if (dummyDriver) {
        dummyDriver->DriverDie();
    }
    // The return to the pool comes last, after the driver's side has been told.
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Enemy
