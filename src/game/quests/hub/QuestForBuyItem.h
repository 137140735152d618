#pragma once

#include <memory>

#include "game/quests/hub/Qwest.h"
#include "game/quests/rewards/BuyItemReward.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// A quest that ends by offering an item for sale.
class QuestForBuyItem : public Qwest {
public:
    using Qwest::Qwest;
    QuestForBuyItem() = default;
    /// Takes the settings, but not the name, tasks or links.
    explicit QuestForBuyItem(const Qwest& source);

    BuyItemReward buyItemReward;

    /// Hides the base's on purpose: only the buying tasks end the quest with the offer.
    void MoveToTask(std::shared_ptr<BaseTask> task);
    /// Throws for a quest of another kind.
    static std::shared_ptr<QuestForBuyItem> Of(std::shared_ptr<Qwest> qwest);
};

}  // namespace Game::GlobalComponent::Qwest
