/*
 * Fills one reward row with an icon and an amount, using the label's first text as the format.
 */
#include "game/economy/rewards/RewardItemUI.h"

#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/foundation/library/StringUtils.h"

namespace Kr::Scripts {

void RewardItemUI::setData(std::shared_ptr<RewardInfo> data) {
    BaseItem::setData(data);
    // The label is overwritten below, so its format is kept before the first write; a second call
    // would otherwise format the finished text of the first.
    if (templateString.empty()) templateString = quantity->Text;
    // A row that is not money must have an item, whose icon is read here.
    iconReward->Sprite = data->manualMoney ? iconMoney : data->item->ShopVariables.ItemIcon;
    quantity->Text = Engine::Text::Format(templateString, StringUtils::convertMoneyAndAddText(data->countReward));
}

}  // namespace Kr::Scripts
