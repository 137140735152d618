#pragma once

#include <string>

#include "engine/core/Containers.h"

namespace Game::GlobalComponent::Qwest {

/// What the profile remembers of the quests.
class QwestProfile {
public:
    /// The finished quests, by name.
    static Engine::OrderedMap<std::string, bool> QwestStatus();
    static void SetQwestStatus(const Engine::OrderedMap<std::string, bool>& value);
    static bool QwestArrow();
    static void SetQwestArrow(bool value);
};

}  // namespace Game::GlobalComponent::Qwest
