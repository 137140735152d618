#pragma once

#include "game/quests/tasks/MassacreTask.h"

namespace Game::GlobalComponent::Qwest {

/// The same fight with the weapon that a spontaneous quest offers.
class MassacreTaskBuyItem : public MassacreTask {
public:
    void TaskStart() override;

protected:
    void RestoreRelations() override;
};

}  // namespace Game::GlobalComponent::Qwest
