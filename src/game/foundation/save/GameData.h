/*
 * Holds the progress and settings that Database saves as one record, by way of the field list at
 * the end: a field missing there is neither written nor read.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

/// The side record of levels, skins, play time and advertisements seen.
struct GameData {
    static constexpr int SkinCount = 27;
    static constexpr int LevelsPerLoop = 380;

    int level = 0;
    int diamond = 0;
    int curHop = 0;
    bool sound = true;
    bool haptic = true;
    std::vector<bool> hopSkins = OnlyFirstSkin();
    int timePlay = 0;  ///< Seconds.
    int loopLevel = 0;
    int countFullAds = 0;
    int countRewardAds = 0;

    // Level 4 of loop 1 shows as 1 * 380 + 4 + 1 = 385.
    int GetLevelShow() const { return loopLevel * LevelsPerLoop + level + 1; }

    // The unlocked index 0 matches the default of curHop.
    static std::vector<bool> OnlyFirstSkin() {
        std::vector<bool> skins(SkinCount);
        skins.front() = true;
        return skins;
    }

    BOOST_DESCRIBE_CLASS(GameData, (),
                         (level, diamond, curHop, sound, haptic, hopSkins, timePlay, loopLevel, countFullAds,
                          countRewardAds),
                         (), ())
};
