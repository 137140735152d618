/*
 * Shows one discounted item in a panel and holds it until the player buys or dismisses it.
 * OfferItem fills the panel and stores the item, Buy passes that item to the shop, and MissOut
 * hides the panel and forgets the item in either case.
 */
#include "game/economy/offers/OneTimeOffer.h"

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/progress/PlayerInfoManager.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Items::GameItem;
using Game::Shop::ShopManager;

void OneTimeOffer::WhenAwake() {
    instance = this;
}

void OneTimeOffer::OfferItem(Ref<GameItem> item) {
    if (!item) {
        Log::Error("Trying to offer null item.");
        return;
    }
    const auto& terms = item->ShopVariables;
    // Integer division rounds down: 30 percent off 99 gives 70 * 99 / 100 = 69.
    const int price = (100 - discountPercentage) * terms.price / 100;
    // An item not sold for gems, already owned or beyond the player's gems brings up no panel.
    if (!terms.gemPrice || ShopManager::Instance()->BoughtAlredy(item) || PlayerInfoManager::Gems() < price) return;

    priceText->Text = std::to_string(price);
    discountText->Text = Text::Format("-{0}% OFF!", discountPercentage);
    itemImage->Sprite = terms.ItemIcon;
    currentItem = item;
    EnablePanel(true);
}

void OneTimeOffer::Buy() {
    if (!currentItem) {
        Log::Error("Try to buy null item");
        return;
    }
    ShopManager::Instance()->Buy(currentItem, discountPercentage);
    MissOut();
}

void OneTimeOffer::MissOut() {
    EnablePanel(false);
    currentItem = nullptr;
}

void OneTimeOffer::EnablePanel(bool value) {
    panel->SetActive(value);
}
