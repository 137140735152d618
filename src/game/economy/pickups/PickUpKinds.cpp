/*
 * Gives each kind of pickup its effect on being taken. An override changes what it concerns, such
 * as money, ammunition or an equipment count, or reports to the quest or collection manager,
 * writes a line to the HUD log and then calls PickUp::TakePickUp. That call comes last because it
 * may return the object to the pool or destroy it, while the code before it still reads the
 * object's fields and position.
 */
#include "engine/math/Random.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/pickups/BodyArmorPickUp.h"
#include "game/economy/pickups/BulletsPickup.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/economy/pickups/EnergyPickup.h"
#include "game/economy/pickups/HealthPickup.h"
#include "game/economy/pickups/MoneyPickup.h"
#include "game/economy/pickups/QuestPickUp.h"
#include "game/economy/pickups/WeaponPickup.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestPickupType.h"

// What each kind of pickup gives.

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::GlobalComponent::CollectionPickUpsManager;
using Game::GlobalComponent::MessageType;
using Game::GlobalComponent::PointSoundManager;

namespace Game::PickUps {

namespace {

constexpr int BulletsInPickup = 10;
constexpr int CollectiblePay = 2000;

void Pay(int amount) {
    Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, amount, true);
}

}  // namespace

void MoneyPickup::TakePickUp() {
    // The + 1 makes MaxMoney itself a possible draw: with limits of 5 and 20, Range(5, 21) gives 5
    // to 20.
    const int amount = Random::Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    Pay(amount);
    Announce(MessageType::Money, std::to_string(amount));
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    // BulletType only picks the kind; the amount is 10 rounds for each.
    AmmoManager::Instance()->AddAmmo(BulletType, BulletsInPickup);
    Announce(MessageType::Bullets, EnumName(BulletType));
    PickUp::TakePickUp();
}

void HealthPickup::TakePickUp() {
    PlayerEquipmentItemDisplay::ChangeCount(PickUpManager::Instance()->HealthKitGameItem, 1);
    Announce(MessageType::HealthPack, "HealthPack");
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Announce(MessageType::Enegry, fmt::to_string(enegryCountInPickUp));
    PlayerManager::Instance()->Player->stats.stamina.SetAmount(enegryCountInPickUp);
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    const auto shop = Shop::ShopManager::Instance();
    // GameItemWeaponId must name a weapon item, since the lines below use the result at once.
    WeaponItem = Items::ItemsManager::Instance()->GetItem(GameItemWeaponId).As<Items::GameItemWeapon>();
    // A weapon already owned is not given again, but a ranged one still brings its ammunition.
    if (!shop->BoughtAlredy(WeaponItem)) shop->Give(WeaponItem);
    if (WeaponItem->Weapon->Archetype == Weapons::WeaponArchetype::Ranged) {
        AmmoManager::Instance()->AddAmmo(WeaponItem->Weapon->AmmoType, AmmoManager::OneStack);
    }
    // Follows Give, so that the weapon is owned by the time it is equipped.
    shop->Equip(WeaponItem, true);
    Announce(MessageType::Item, WeaponItem->ShopVariables.Name);
    // PickUpManager::SoundOf has no entry for weapons, so their sound is played here.
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(),
                                                    PickUpManager::Instance()->WeaponItemPickupSound);
    // A weapon may stand on a collection spot; for one that does not, ElementWasTaken changes
    // nothing.
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->ElementWasTaken(Object());
    PickUp::TakePickUp();
}

void CollectionPickup::TakePickUp() {
    // Recorded while the object is still the one linked to its spot; after the base call the pool
    // may hand it out elsewhere.
    CollectionPickUpsManager::Instance()->ElementWasTaken(Object());
    Announce(MessageType::Money, std::to_string(CollectiblePay));
    Pay(CollectiblePay);
    if (collectionPickupSound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(PlayerManager::Instance()->Player->Object().Position(),
                                                        GlobalComponent::TypeOfSound::GetCollectionItem);
    }
    PickUp::TakePickUp();
}

void QuestPickUp::TakePickUp() {
    Announce(MessageType::QuestItem, EnumName(type));
    // The task is held weakly: once it is gone, lock gives an empty pointer and the event goes out
    // without a task.
    GlobalComponent::Qwest::GameEventManager::Instance()->Event->PickedQwestItemEvent(Object().Position(), type,
                                                                                      RelatedTask.lock());
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps

void BodyArmorPickUp::TakePickUp() {
    Announce(MessageType::BodyArmor, "BodyArmor");
    PlayerEquipmentItemDisplay::ChangeCount(Game::PickUps::PickUpManager::Instance()->BodyArmorGameItem, 1);
    Prefabs::Effects::PowerShield::BodyArmorManager::Instance()->EnableSlider(true);
    PickUp::TakePickUp();
}
