#pragma once

#include <string>
#include <vector>

#include "game/foundation/singletons/GlobalConfig.h"

namespace Kr::Scripts {

/// The entity and message names that missions are written with.
class Kr_QuestTagAndMessage : public OmbrixEngine::Core::GlobalConfig<Kr_QuestTagAndMessage> {
public:
    std::vector<std::string> entities;
    std::vector<std::string> message;
};

}  // namespace Kr::Scripts
