#pragma once

#include "engine/core/Component.h"
#include "game/foundation/pool/IInitable.h"

namespace Testing {

/// Counts how often the pool has made the copy that holds it ready for use.
struct InitCounter : Engine::Component, Game::GlobalComponent::IInitable {
    int Inits = 0;

    void Init() override { ++Inits; }
    void DeInit() override {}
};

}  // namespace Testing
