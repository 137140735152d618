#pragma once

#include <memory>

#include "game/quests/tasks/ReachPointTask.h"

namespace Game::GlobalComponent::Qwest {

class QuestForBuyItem;

/// Go to a place; the quest may end there with a sale offer.
class ReachPointTaskBuyTask : public ReachPointTask {
public:
    void TaskStart() override;

protected:
    void Advance() override;

private:
    std::weak_ptr<QuestForBuyItem> CurrentQwestBuy;
};

}  // namespace Game::GlobalComponent::Qwest
