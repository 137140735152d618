#pragma once

#include <vector>

#include "game/player/progress/PlayerDataVariable.h"
#include "game/player/stats/UpgradeList.h"
#include "game/player/upgrades/StatIconList.h"
#include "game/player/upgrades/UpgradeGroup.h"

namespace Content {

/// The value of each stat at each upgrade level.
Engine::Ref<Game::Character::Stats::UpgradeList> StatTable();
Engine::Ref<Game::Character::Stats::StatIconList> StatIcons();
/// The tabs of the upgrade screen, each named by its asset.
const std::vector<Engine::Ref<Game::Character::Stats::UpgradeGroup>>& StatGroups();

/// The level and experience that the HUD shows.
Engine::Ref<PlayerDataVariable> PlayerLevelData();

}  // namespace Content
