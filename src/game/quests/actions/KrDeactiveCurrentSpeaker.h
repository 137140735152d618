#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Switches the node's speaker off.
class KrDeactiveCurrentSpeaker : public IQuestAction {
public:
    void Execute() override;
};

}  // namespace Kr::Scripts
