#pragma once

#include "game/foundation/settings/GameplayUtils.h"

namespace Game {

/// A window's hold on the game: paused from `Set(true)` to `Set(false)`, whoever else resumes it.
class HeldPause {
public:
    void Set(bool held) {
        if (!held && timeWasFreezed) GameplayUtils::ResumeGame();
        timeWasFreezed = held;
        Enforce();
    }

    /// Call every frame.
    void Enforce() const {
        if (timeWasFreezed && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
    }

private:
    bool timeWasFreezed = false;
};

}  // namespace Game
