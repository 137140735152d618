#pragma once

namespace Kr::Scripts {

/// Sent on the bus when a mission's reward has been claimed.
struct QuestClaimReward {};

}  // namespace Kr::Scripts
