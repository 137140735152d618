/*
 * Translates level numbers into saved records through static functions and keeps no state.
 */
#pragma once

#include <string>

#include "game/ui/menus/LevelInfo.h"

/// Reads and writes level progress in the profile.
class LevelsProfile {
public:
    // Both strings end up in saved keys, so their spelling must stay as it is.
    static constexpr const char* LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
    static constexpr const char* LevelInfo_StarsCount = "LevelInfo.StarsCount";

    static std::string GetLevelId(int level, const std::string& param);
    static LevelInfo GetLevelInfo(int level);
    static void SetLevelInfo(int level, const LevelInfo& info);
};
