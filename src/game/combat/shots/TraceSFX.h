#pragma once

#include "game/combat/shots/ShotEmitter.h"

namespace Game::Weapons {

/// The streak along a shot.
class TraceSFX : public ShotEmitter {
public:
    /// The one that woke last.
    static inline Engine::Ref<TraceSFX> Instance;

    void WhenAwake() override {
        ShotEmitter::WhenAwake();
        Instance = this;
    }
};

}  // namespace Game::Weapons
