#pragma once

#include "game/quests/boss/views/MissionWindow.h"

namespace Game::Mission::UI {

/// Asks whether to try a lost mission again.
class DefeatMissionView : public MissionWindow {};

}  // namespace Game::Mission::UI
