#pragma once

#include "packages/quests/Conversation.h"

/// Shows or hides the hero during a conversation.
class SequencerCommandActivePC : public Quests::SequencerCommand {};
