#pragma once

#include "packages/quests/Conversation.h"

/// Frames a conversation with its own camera.
class SequencerCommandVistrelConversation : public Quests::SequencerCommand {};
