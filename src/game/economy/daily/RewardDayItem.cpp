#include "game/economy/daily/RewardDayItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"

namespace Kr::Scripts {

void RewardDayItem::setData(std::shared_ptr<RewardDay> data) {
    BaseItem::setData(data);
    const Game::Items::ShopVariables& listing = data->rewards.at(0).item->ShopVariables;
    dayTxt->Text = fmt::format("Day {}", Index() + 1);
    icon->Sprite = listing.ItemIcon;
    quantityTxt->Text = listing.Name;
}

void RewardDayItem::ClaimReward() {
    executeFirst();
}

}  // namespace Kr::Scripts
