/*
 * Declares the authoring node for this massacre variant; unlike MassacreTaskNode, it passes on no
 * weapon settings.
 */
#pragma once

#include <memory>
#include <string>

#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a MassacreTaskBuyItem.
class MassacareBuyItemNode : public TaskNode {
public:
    // An untouched node asks for 50 victims with 5 marks.
    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
