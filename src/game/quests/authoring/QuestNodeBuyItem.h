#pragma once

#include <memory>
#include <vector>

#include "game/quests/authoring/QwestNode.h"
#include "game/quests/rewards/BuyItemReward.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;
class Qwest;

/// Describes a quest that ends with a sale offer.
class QuestNodeBuyItem : public QwestNode {
public:
    Game::GlobalComponent::Qwest::BuyItemReward BuyItemReward;

    std::shared_ptr<Qwest> GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int markid) override;
};

}  // namespace Game::GlobalComponent::Qwest
