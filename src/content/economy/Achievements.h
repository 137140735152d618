#pragma once

#include "content/interface/Panels.h"
#include "content/scenes/CityStage.h"

class BonusInfoPrimitive;

namespace Content {

/// Every achievement, and the pop-up for one that is completed. The event hub and the menus must be there.
void AddAchievements(CityStage& stage);
/// The list of them with their progress, closed.
Ui::Element AddAchievementList(CityStage& stage);
/// A template of one line of a reward: an icon and an amount.
Engine::Ref<BonusInfoPrimitive> RewardLine(Ui::Icon icon);

}  // namespace Content
