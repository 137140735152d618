/*
 * Finds what a quest pays by comparing quest ids, and gives a quest without an entry the shared
 * fallback reward.
 */
#include "game/economy/rewards/QuestRewardConfig.h"

#include "packages/quests/Quest.h"

namespace Kr::Scripts {

QuestReward QuestRewardConfig::GetReward(Engine::Ref<Quests::Quest> questKey) const {
    // The first entry with a matching Id wins. Each entry's questKey is dereferenced here, so none
    // may be left unset.
    const auto found =
        std::ranges::find_if(rewards, [&](const QuestReward& entry) { return entry.questKey->Id == questKey->Id; });
    return found != rewards.end() ? *found : QuestReward{questKey, fallBackReward};
}

}  // namespace Kr::Scripts
