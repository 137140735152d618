#pragma once

#include "packages/quests/Conversation.h"

/// Base of the commands that stage a talk between the hero and someone close by.
class StagingCommand : public Quests::SequencerCommand {
protected:
    /// The one whom the hero talks to; none when he is too far away for staging.
    Engine::Ref<Engine::SceneObject> NearbyPartner() const;
    bool IsSwitchedOn() const { return Parameter(0) == "true"; }
};
