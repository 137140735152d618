#pragma once

namespace Kr::Scripts {

/// What a reward row stands for.
enum class RewardQuestType { MONEY, QUEST_POINT, GAME_ITEM };

}  // namespace Kr::Scripts
