#pragma once

#include <vector>

#include "game/combat/visuals/CrashConfig.h"
#include "game/foundation/singletons/Singleton.h"

namespace Kr::Scripts {

/// The table from which vehicles pick the feedback of a crash.
class CrashEffect : public OmbrixEngine::Core::Singleton<CrashEffect> {
public:
    std::vector<Game::Vehicle::CrashConfig> crashEffect;
};

}  // namespace Kr::Scripts
