#pragma once

#include "game/economy/achievements/Achievement.h"

namespace Managers::QuestsManager::Achievmentes::CollectionAchievments {

/// An achievement that only an outside call completes.
class CollectionAchievement : public Achievement {};

}  // namespace Managers::QuestsManager::Achievmentes::CollectionAchievments
