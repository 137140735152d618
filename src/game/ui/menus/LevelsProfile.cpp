/*
 * Stores a level's record as two separate profile entries, with keys built from the level number
 * and a field name.
 */
#include "game/ui/menus/LevelsProfile.h"

#include "game/foundation/save/BaseProfile.h"

std::string LevelsProfile::GetLevelId(int level, const std::string& param) {
    // Level 3 with the star field gives "LevelInfo_3_LevelInfo.StarsCount". Changing the format
    // would orphan existing saves.
    return "LevelInfo_" + std::to_string(level) + "_" + param;
}

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    LevelInfo info;
    // The fallbacks make an unsaved level locked, with no stars.
    info.SetIsAvailable(BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false));
    info.SetStarsCount(BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0));
    return info;
}

void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable(), GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount(), GetLevelId(level, LevelInfo_StarsCount));
}
