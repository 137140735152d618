/*
 * Declares the authoring node for a collecting task, with separate mark types for characters and
 * for pickups.
 */
#pragma once

#include <memory>
#include <string>

#include "game/npc/factions/Faction.h"
#include "game/quests/authoring/TaskNode.h"
#include "game/quests/hub/QwestPickupType.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a CollectItemsTask.
class CollectItemTaskNode : public TaskNode {
public:
    int ItemCount = 0;
    QwestPickupType QwestPickupType{};
    Game::Factions::Faction TagetFaction{};
    // An untouched node asks for two marks, while its item count stays 0 until the author sets it.
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
