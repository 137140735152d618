#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::GlobalComponent::Qwest {

/// Buy an item in the shop, with money advanced for it.
class BuyGameItemTask : public BaseTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    void TaskStart() override;
    void BuyItemEvent(Engine::Ref<Game::Items::GameItem> item) override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;

private:
    /// Leads the player through the shop to this task's item.
    void LightTheWay() const;
    /// The task of the latest other job that still waits for a purchase, if any.
    std::shared_ptr<BuyGameItemTask> OtherPurchaseUnderWay() const;
    void DeactivateHighLights(bool showExit);
    void Pay(int amount) const;

    Engine::Ref<Game::Items::GameItem> targetItem;
    int advance = 0;  ///< What the player was given for the purchase.
};

}  // namespace Game::GlobalComponent::Qwest
