#pragma once

#include <cstdint>

namespace Engine {

/// A button and its edges. An edge shows for one frame, also while the game is paused. Read inside a physics step, it
/// shows in the first step after it happened, so that no step misses it and none sees it twice.
class ButtonState {
public:
    bool Held() const { return held; }
    bool Pressed() const { return press.IsNow(); }
    bool Released() const { return release.IsNow(); }

    /// Call before the frame's physics steps.
    void Set(bool isHeld);

private:
    struct Edge {
        std::int64_t Frame = -1;
        std::int64_t Step = -1;

        bool IsNow() const;
    };

    bool held = false;
    Edge press;
    Edge release;
};

}  // namespace Engine
