/*
 * Shows how many of one consumable the player owns and uses it on request, or leads to its shop
 * category when none is left. The displays share one static event: ChangeCount stores the new
 * count and raises it, and each display listens from UpdateValue until it is disabled.
 */
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/items/GameItemBodyArmor.h"
#include "game/economy/items/GameItemHealth.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using namespace Game::Items;
using Game::Shop::ShopManager;
using Prefabs::Effects::PowerShield::BodyArmorManager;

void PlayerEquipmentItemDisplay::ChangeCount(Ref<GameItem> item, int change) {
    // No lower limit is applied here, so callers check ownership first.
    const int count = ShopManager::Instance()->OwnedCount(item) + change;
    ShopManager::Instance()->SetBIValue(item->ID, count, item->ShopVariables.gemPrice);
    CallEvent(item, count);
}

void PlayerEquipmentItemDisplay::WhenEnabled() {
    UpdateValue();
}

void PlayerEquipmentItemDisplay::WhenDisabled() {
    OnAmountChanged.RemoveAll(this);
}

void PlayerEquipmentItemDisplay::UpdateValue() {
    // Removed first so that repeated calls leave one subscription, not several.
    OnAmountChanged.RemoveAll(this);
    OnAmountChanged.Add(this, &PlayerEquipmentItemDisplay::ChangeText);
    const int count = ShopManager::Instance()->OwnedCount(gameItem);
    ChangeText(gameItem, count);

    const auto armour = BodyArmorManager::Instance();
    // The exchange stands first so that the flag is set on the first call whatever the count; that
    // call never shows the bar, which would spend a plate.
    if (std::exchange(initialized, true) && count > 0 && armour && gameItem.Is<GameItemBodyArmor>())
        armour->EnableSlider(true);
}

void PlayerEquipmentItemDisplay::UseEquipmentItem() {
    const auto shop = ShopManager::Instance();
    const bool isArmour = gameItem.Is<GameItemBodyArmor>();
    if (shop->OwnedCount(gameItem) > 0) {
        return isArmour ? BodyArmorManager::Instance()->ResurrectBodyArmor()
                        : BodyArmorManager::Instance()->ResurrectHealth();
    }
    if (!shopButton) return;
    shopButton->Clicked.Raise();
    isArmour ? shop->JumpToCategory<GameItemBodyArmor>(ItemsTypes::BodyArmor)
             : shop->JumpToCategory<GameItemHealth>(ItemsTypes::HealthKit);
}

void PlayerEquipmentItemDisplay::ChangeText(Ref<GameItem> item, int amount) {
    // The event carries changes of other consumables too, so those are filtered out by id.
    if (item->ID == gameItem->ID) amountText->Text = std::to_string(amount);
}
