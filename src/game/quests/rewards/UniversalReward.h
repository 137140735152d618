#pragma once

#include <vector>

#include "game/npc/factions/Faction.h"

namespace Game::GlobalComponent::Qwest {

/// A change in how one faction regards the player.
struct FactionRelationReward {
    Factions::Faction Faction = Factions::Faction::NoneFaction;
    float ChangeRelationValue = 0.0f;
};

/// What a quest, an achievement or a wave pays.
struct UniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;
    bool RewardInGems = false;  ///< Pay MoneyReward as gems.
    int ItemRewardID = 0;       ///< An id that the catalogue lacks gives nothing.
    std::vector<FactionRelationReward> RelationRewards;

    bool IsHaveReward() const;
    void GiveReward() const;
};

}  // namespace Game::GlobalComponent::Qwest
