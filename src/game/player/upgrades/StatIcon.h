/*
 * Pairs a stat with its icon, shown name and bonus range, for lists that are searched by stat
 * type.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/player/stats/StatsList.h"

namespace Game::Character::Stats {

/// How a stat is presented to the player.
struct StatIcon {
    Engine::Ref<Engine::Sprite> icon;
    StatsList statType = StatsList::Health;
    std::string statShowName;
    float statMinBonusValue = 0.0f;
    float statMaxBonusValue = 0.0f;

    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    // The upgrade screen puts this in upper case and then has it translated, so it also serves as
    // a translation key.
    const std::string& ShowedName() const { return statShowName; }
    float StatMinBonusValue() const { return statMinBonusValue; }
    float StatMaxBonusValue() const { return statMaxBonusValue; }
};

}  // namespace Game::Character::Stats
