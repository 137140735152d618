#pragma once

#include "game/quests/framework/StagingCommand.h"

/// Frames a conversation with its own camera.
class SequencerCommandVistrelConversation : public StagingCommand {
public:
    void WhenStarted() override;

private:
    Engine::Routine FramePartner();
};
