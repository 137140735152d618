#pragma once

#include "game/npc/body/BaseNPC.h"
#include "game/npc/fighting/ActionType.h"
#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Gives the node's speaker another brain and attitude.
class KrChangeControllerSpeaker : public IQuestAction {
public:
    Game::Enemy::BaseNPC::NPCControllerType controllerType{};
    Game::Enemy::ActionType ActionType{};
    bool changeRaltionWithPlayer = false;
    int value = 0;  ///< Added to the player's standing with the Yakuza.

    void Execute() override;
};

}  // namespace Kr::Scripts
