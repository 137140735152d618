/*
 * Keeps the hero's armour value, restores and saves it with the profile, and spends owned plates
 * and health kits to refill armour and health. Damage enters through Change, which puts on a new
 * plate when the bar runs empty and hides the bar if it stays empty. The saved value has to be
 * read on enabling, before the start clamps it.
 */
#include "game/economy/equipment/BodyArmorManager.h"

#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/stats/CharacterStatDisplay.h"

namespace Prefabs::Effects::PowerShield {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::PickUps::PickUpManager;

namespace {

bool Owns(Ref<Game::Items::GameItem> item) {
    return item && Game::Shop::ShopManager::Instance()->OwnedCount(item) > 0;
}

}  // namespace

BodyArmorManager::BodyArmorManager() {
    // The name doubles as the profile key in the loads and stores below, so changing it would
    // abandon saved armour.
    BodyArmor.Name = "BodyArmor";
}

Ref<BodyArmorManager> BodyArmorManager::Instance() {
    if (!instance) instance = FindInScenes<BodyArmorManager>();
    return instance;
}

void BodyArmorManager::WhenAwake() {
    instance = this;
}

void BodyArmorManager::WhenEnabled() {
    BodyArmor.Current = BaseProfile::ResolveValue(BodyArmor.Name, 0.0f);
}

void BodyArmorManager::WhenStarted() {
    // Armour shares its ceiling with health: a saved 150 with a health maximum of 100 starts as
    // 100.
    const float most = PlayerManager::Instance()->Player->Health->Max;
    BodyArmor.Setup(Math::Clamp(BodyArmor.Current, 0, most), most);
    BodyArmor.StatDisplay->Object().SetActive(BodyArmor.Current > 0);
}

void BodyArmorManager::WhenDisabled() {
    BaseProfile::StoreValue(BodyArmor.Current, BodyArmor.Name);
}

void BodyArmorManager::Change(float amount) {
    BodyArmor.Change(amount);
    if (BodyArmor.Current <= 0) UsePlate();
    // Tested again because UsePlate may have refilled the bar in the meantime.
    if (BodyArmor.Current <= 0) EnableSlider(false);
}

void BodyArmorManager::EnableSlider(bool value) {
    SceneObject& bar = BodyArmor.StatDisplay->Object();
    // Without this, a bar already shown would use up another plate.
    if (bar.IsActive() == value) return;
    bar.SetActive(value);
    if (value) UsePlate();
}

void BodyArmorManager::UsePlate() {
    const auto plate = PickUpManager::Instance()->BodyArmorGameItem;
    if (!Owns(plate)) return;
    PlayerEquipmentItemDisplay::ChangeCount(plate, -1);
    BodyArmor.Change(BodyArmor.Max);
    BodyArmor.StatDisplay->Object().SetActive(true);
    // The plate is already gone from the saves, so what it became goes in with it.
    BaseProfile::StoreValue(BodyArmor.Current, BodyArmor.Name);
}

void BodyArmorManager::ResurrectBodyArmor() {
    if (BodyArmor.Current < BodyArmor.Max) UsePlate();
}

void BodyArmorManager::ResurrectHealth() {
    const auto hero = PlayerManager::Instance()->Player;
    const auto kit = PickUpManager::Instance()->HealthKitGameItem;
    // The checks come before the count changes, so a dead or fully healed hero keeps the kit.
    if (hero->IsDead() || hero->Health->Current >= hero->Health->Max || !Owns(kit)) return;
    PlayerEquipmentItemDisplay::ChangeCount(kit, -1);
    hero->AddHealth(hero->Health->Max);
}

}  // namespace Prefabs::Effects::PowerShield
