#pragma once

#include "engine/core/Component.h"
#include "game/quests/taxi/QuestType.h"

namespace Kr::Scripts {

/// The trigger of a stand; its parent holds the stand's taxi.
class QuestLoopGiver : public Engine::Component {
public:
    QuestType quest{};
};

}  // namespace Kr::Scripts
