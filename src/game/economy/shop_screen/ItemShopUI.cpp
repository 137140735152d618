/*
 * Fills one shop cell from its item and redraws it when the shared selectedItem variable changes.
 * Select only writes that variable; the redraw comes through the listener, which also lets the
 * cell selected before drop its mark. UpdateView redraws the whole cell, while EachFrame refreshes
 * just the video offer during a cooldown.
 */
#include "game/economy/shop_screen/ItemShopUI.h"

#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemBonus.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/shop/BuyButtonView.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/library/StringUtils.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Variable.h"
#include "packages/ui_effects/Outline.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemBonus;
using Game::Items::GameItemVehicle;
using Game::Items::StuffManager;
using Game::Shop::ShopManager;
using OmbrixEngine::UI::BaseItem;
using OmbrixEngine::UI::UIElement;

namespace Kr::Scripts {

void ItemShopUI::WhenEnabled() {
    selectedItem->Add(this, &ItemShopUI::UpdateView);
}

void ItemShopUI::WhenDisabled() {
    selectedItem->RemoveAll(this);
}

void ItemShopUI::EachFrame() {
    // Polls only while the cooldown layer is active. When the time runs out, ShowVideoOffer hides
    // that layer, which also ends the polling.
    if (_data && coolDownADSLayer && coolDownADSLayer->IsActive()) ShowVideoOffer();
}

void ItemShopUI::setData(Ref<GameItem> data) {
    BaseItem::setData(data);
    UpdateView();
}

void ItemShopUI::Select() {
    selectedItem->SetValue(_data->Object());
}

void ItemShopUI::UpdateView() {
    if (!_data) return;
    const auto shop = ShopManager::Instance();
    selectLayer->GetComponent<UIElement>()->ToggleValue(selectedItem->Value() == _data->Object());
    buyLayer->SetActive(shop->OwnedCount(_data) <= 0);
    selectedLayer->SetActive(StuffManager::AlredyEquiped(_data));
    ShowIcon();
    btnBuy->ShowItem(_data);
    textWatchCount->Text = Text::Format("{0}/{1}", shop->GetWatchCount(_data), _data->ShopVariables.rewardAdsCount);
    // An item paid for by watching videos shows no price; ShowVideoOffer handles its display
    // instead.
    price->SetActive(!_data->ShopVariables.AdsPrice);
    ShowVideoOffer();
    if (const auto bonus = _data.As<GameItemBonus>(); bonus && textValueClaim)
        textValueClaim->Text = StringUtils::addDotMoney(bonus->BonusValue);
}

void ItemShopUI::ShowIcon() {
    const bool isVehicle = _data.Is<GameItemVehicle>();
    // Both images receive the sprite, but only the one that fits the kind of item is left active.
    icon->Sprite = iconVehicle->Sprite = _data->ShopVariables.ItemIcon;
    icon->Object().SetActive(!isVehicle);
    iconVehicle->Object().SetActive(isVehicle);

    const Color rank = _data->ShopVariables.highRank ? highRankColor : colorNormal;
    if (const auto outline = icon->GetComponent<UiEffects::Outline>()) outline->Tint = rank;
    if (glowRank) glowRank->Tint = rank;
}

void ItemShopUI::ShowVideoOffer() {
    const bool forVideos = _data->ShopVariables.AdsPrice;
    const double remaining = ShopManager::Instance()->GetCoolDownTime(_data->ID);
    // The offer and the cooldown exclude each other: at 0 seconds remaining the offer shows, at
    // 12.5 the cooldown shows 00:00:12. An item not sold for videos shows neither.
    ads->SetActive(forVideos && remaining <= 0);
    if (!coolDownADSLayer) return;
    coolDownADSLayer->SetActive(forVideos && remaining > 0);
    if (coolDownADSLayer->IsActive())
        coolDownADSLayer->GetComponentInChildren<Gui::Label>(Inactive::Include)->Text =
            ConvertSecondsToTimeString(Math::TruncateToInt(remaining));
}

// For example, 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds, so 01:02:05. Hours do
// not wrap into days: 90000 gives 25:00:00.
std::string ItemShopUI::ConvertSecondsToTimeString(int totalSeconds) {
    return Text::Format("{0:D2}:{1:D2}:{2:D2}", totalSeconds / 3600, totalSeconds % 3600 / 60, totalSeconds % 60);
}

}  // namespace Kr::Scripts
