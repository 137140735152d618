/*
 * Lets the base node build an ordinary quest, then copies that into a QuestForBuyItem and adds the
 * sale offer.
 */
#include "game/quests/authoring/QuestNodeBuyItem.h"

#include "game/quests/authoring/QwestNode.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/QuestForBuyItem.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/rewards/BuyItemReward.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<Qwest> QuestNodeBuyItem::GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int markid) {
    // The base takes the list by value, so tasks is still whole when it is moved below.
    const auto qwest = std::make_shared<QuestForBuyItem>(*QwestNode::GetTask(tasks, markid));
    qwest->TasksList = std::move(tasks);
    qwest->buyItemReward = BuyItemReward;
    return qwest;
}

}  // namespace Game::GlobalComponent::Qwest
