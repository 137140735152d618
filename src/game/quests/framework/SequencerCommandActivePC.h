#pragma once

#include "game/quests/framework/StagingCommand.h"

/// Shows or hides the hero during a conversation.
class SequencerCommandActivePC : public StagingCommand {
public:
    void WhenStarted() override;
};
