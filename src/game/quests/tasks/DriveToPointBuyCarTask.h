#pragma once

#include <memory>

#include "game/quests/tasks/DriveToPointTask.h"

namespace Game::GlobalComponent::Qwest {

class QuestForBuyItem;

/// Drive to a place; the quest may end there with a sale offer.
class DriveToPointBuyCarTask : public DriveToPointTask {
public:
    void TaskStart() override;

protected:
    void Advance() override;

private:
    std::weak_ptr<QuestForBuyItem> CurrentQwestBuy;
};

}  // namespace Game::GlobalComponent::Qwest
