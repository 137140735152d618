#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Items {

/// How a catalogue entry is listed, priced and counted.
struct ShopVariables {
    bool isDivision = false;  ///< The entry is a category, and its children are the goods.
    bool highRank = false;
    bool HideInShop = false;
    bool packageTab = false;
    float fieldOfView = 60.0f;  ///< Degrees, of the preview camera.
    bool gemPrice = false;      ///< Also picks the table that holds the owned count.
    bool AdsPrice = false;
    float adsCoolDown = 0.0f;  ///< Seconds.
    int rewardAdsCount = 0;
    int price = 0;
    bool InstantEquip = false;
    float cooldown = 0.0f;
    std::string Name;
    Engine::Ref<Engine::Sprite> ItemIcon;
    Engine::Ref<Engine::Sprite> IconIngame;
    int MaxAmount = 1;  ///< 0 for no limit.
    int PerStackAmount = 1;
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;
};

}  // namespace Game::Items
