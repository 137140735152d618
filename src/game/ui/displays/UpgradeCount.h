/*
 * Declares a badge source that reads its number from the player's counters on each request.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/economy/achievements/CountScriptable.h"
#include "game/player/progress/PlayerInfoType.h"

namespace Game::Character {
class PlayerInfoManager;
}

/// Counts the unspent upgrade points for a HUD badge.
class UpgradeCount : public CountScriptable {
public:
    Game::Character::PlayerInfoType InfoType = Game::Character::PlayerInfoType::UpgradePoints;

    bool NeedShow() override;
    std::string GetValue() override;

private:
    int Count();

    // Found on the first count and kept from then on.
    Engine::Ref<Game::Character::PlayerInfoManager> manager;
};
