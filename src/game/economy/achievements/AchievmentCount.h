#pragma once

#include <string>

#include "game/economy/achievements/CountScriptable.h"

/// Counts the open achievements for a HUD badge.
class AchievmentCount : public CountScriptable {
public:
    bool NeedShow() override;
    std::string GetValue() override;
    int GetCount();
};
