#pragma once

/// Sent on the bus when a mission's reward has been claimed.
struct QuestClaimReward {};
