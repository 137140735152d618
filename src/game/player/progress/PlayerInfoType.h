#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Character {

/// The player's saved counters, in the order of loading and saving. The names are part of their profile keys.
enum class PlayerInfoType {
    Money,
    Gems,
    Reward,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
    TotalSpentGems,
    TotalExchangedGems,
    TotalTimeOnGameScene,
    TotalTimeOnMenuScene,
    TotalTimeOnShopScene,
};
BOOST_DESCRIBE_ENUM(PlayerInfoType, Money, Gems, Reward, Experience, LvL, VipLvL, UpgradePoints, AllReceivedGems,
                    TotalReceivedMoney, TotalSpentMoney, TotalTimeInGame, TotalSpentGems, TotalExchangedGems,
                    TotalTimeOnGameScene, TotalTimeOnMenuScene, TotalTimeOnShopScene)

}  // namespace Game::Character
