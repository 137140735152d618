#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::Locations {

/// A spot of an interior as it is authored.
class InterestPointBackup : public Engine::Component {
public:
    int Interest = -1;  ///< A value of `InterestPoint::InterestType`.
    std::vector<Engine::Ref<InterestPointBackup>> connections;
};

}  // namespace Game::Locations
