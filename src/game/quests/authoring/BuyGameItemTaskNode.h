/*
 * Declares the authoring node whose item, money and currency settings ToPo hands to the runtime
 * task under the same names.
 */
#pragma once

#include <memory>

#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a BuyGameItemTask.
class BuyGameItemTaskNode : public TaskNode {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
