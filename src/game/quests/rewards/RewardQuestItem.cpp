/*
 * Turns one reward record into the name, icon and amount of a row, choosing the name and icon by
 * reward type.
 */
#include "game/quests/rewards/RewardQuestItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/foundation/library/StringUtils.h"
#include "game/quests/rewards/RewardQuestInfo.h"
#include "game/quests/rewards/RewardQuestType.h"
#include "game/ui/kit/BaseItem.h"

using Kr::Scripts::RewardQuestInfo;
using Kr::Scripts::RewardQuestType;
using OmbrixEngine::UI::BaseItem;

namespace Kr::Sc {

void RewardQuestItem::setData(std::shared_ptr<RewardQuestInfo> data) {
    BaseItem::setData(data);
    // This plain form serves job points and items; only money changes it below.
    std::string count = StringUtils::convertMoneyAndAddText(data->countReward);
    switch (data->rewardQuestType) {
        case RewardQuestType::MONEY:
            nameReward->Text = "CASH";
            icon->Sprite = moneyIcon;
            count = "$" + count;
            // A range from 100 to 200 reads "$100 - $200", apart from how the helper formats each
            // number. Other types ignore the upper end.
            if (data->rangedReward) count += " - $" + StringUtils::convertMoneyAndAddText(data->countRewardTo);
            break;
        case RewardQuestType::QUEST_POINT:
            nameReward->Text = "JOB POINT";
            icon->Sprite = jobPointIcon;
            break;
        // Rows of this type must carry an item, as its name and icon come from there.
        case RewardQuestType::GAME_ITEM:
            nameReward->Text = data->item->ShopVariables.Name;
            icon->Sprite = data->item->ShopVariables.ItemIcon;
            break;
    }
    rewardCount->Text = count;
}

}  // namespace Kr::Sc
