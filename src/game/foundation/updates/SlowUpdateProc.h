#pragma once

#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace Game::GlobalComponent {

/// Runs a callback once per period. Its owner makes it on waking or later and drives it every step or frame.
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc() = default;
    SlowUpdateProc(SlowUpdateDelegate callback, float period) : slowUpdate(std::move(callback)), updateTime(period) {}

    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }
    /// Inside the callback: the seconds since the previous firing.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    /// The first call fires. A late firing is made up, at most one per call.
    void ProceedOnFixedUpdate() {
        if (updateCurrentTime <= 0.0f) {
            if (slowUpdate) slowUpdate();
            updateCurrentTime += updateTime;
        }
        updateCurrentTime -= Engine::Time::Delta();
    }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime = 0.0f;
    float updateCurrentTime = 0.0f;
};

}  // namespace Game::GlobalComponent
