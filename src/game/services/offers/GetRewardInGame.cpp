/*
 * Shows a reward popup at a configured interval and grants the chosen reward after a video.
 * ChangeItem draws one choice, displays it and starts the countdown that hides the popup; a click
 * plays the video, and Item then hides the popup and hands out the reward. RemoteConfigControl's
 * instance must be set before this component starts, since the first interval is read from it.
 */
#include "game/services/offers/GetRewardInGame.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Label.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/shop/ShopManager.h"
#include "game/services/analytics/Manager.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/services/offers/AdOffers.h"
#include "game/services/offers/Config.h"
#include "game/services/offers/ItemReward.h"

using namespace Engine;

namespace {

constexpr int PopupGems = 100;

// Read anew for each round, so a value fetched meanwhile applies from the next interval.
float OfferInterval() {
    return static_cast<float>(RemoteConfigControl::instance->time_Countdown_RewardItem);
}

}  // namespace

void GetRewardInGame::WhenStarted() {
    Config::getRewardInGame = this;
    timer = OfferInterval();
}

void GetRewardInGame::EachFrame() {
    timer -= Time::Delta();
    if (timer >= 0) return;
    PopupItem->SetActive(true);
    // Restarts at once, so the next interval runs while the popup is still showing.
    timer = OfferInterval();
}

void GetRewardInGame::ChangeItem() {
    // The list must not be empty, because the choice is dereferenced below.
    const Ref<ItemReward> chosen = Random::Pick(itemRewards);
    for (const auto& choice : itemRewards) choice->Object().SetActive(choice == chosen);
    m_itemreward = chosen->m_item;
    textDetail->Text = fmt::format("{} {} {}", chosen->DetailItem, chosen->Value, EnumName(m_itemreward));

    timerShow = static_cast<float>(RemoteConfigControl::instance->time_show_itemReward);
    // An earlier countdown would otherwise hide the new offer too soon: with 20 s, a second call
    // after 15 s would leave it just 5 s.
    closing.Stop();
    closing = StartRoutine(Countdown(timerShow));
}

Routine GetRewardInGame::Countdown(float time) {
    co_await Seconds(time);
    PopupItem->SetActive(false);
}

void GetRewardInGame::OnClickGetReward() {
    AdOffers::Watch(this, "RW_Claim_Item" + EnumName(m_itemreward), [this] {
        Item(m_itemreward);
        Manager::ShowMessage("Claim " + EnumName(m_itemreward));
    });
}

void GetRewardInGame::Item(Reward reward) {
    PopupItem->SetActive(false);
    switch (reward) {
        case Reward::Armor:
            FreeItem(ArmorItem);
            // Refreshed after the purchase, so the button can show the new holding.
            BAButton->UpdateValue();
            break;
        case Reward::HP:
            FreeItem(HealthIteam);
            HPButton->UpdateValue();
            break;
        case Reward::Money:
            // The amount is the shared constant, not the Value shown in the text.
            AdOffers::GiveMoney(AdOffers::MoneyReward);
            break;
        case Reward::Gem:
            AdOffers::GiveGems(PopupGems);
            break;
        case Reward::Bullet:
            break;
    }
}

void GetRewardInGame::FreeItem(Ref<Game::Items::GameItem> item) {
    Game::Shop::ShopManager::Instance()->BuyByAds(item);
}
