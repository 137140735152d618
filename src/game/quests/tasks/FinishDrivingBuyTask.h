#pragma once

#include "game/quests/tasks/ReachPointTaskBuyTask.h"

namespace Game::GlobalComponent::Qwest {

/// The last stretch of a test drive.
class FinishDrivingBuyTask : public ReachPointTaskBuyTask {};

}  // namespace Game::GlobalComponent::Qwest
