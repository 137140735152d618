#include "engine/input/ButtonState.h"

#include "engine/core/Time.h"

namespace Engine {

void ButtonState::Set(bool isHeld) {
    if (isHeld == held) return;
    held = isHeld;
    // A press made in a menu must not reach the world when it runs again, but a release must.
    const bool reachesSteps = !held || (Time::Scale() > 0 && !Time::IsHeld());
    (held ? press : release) = {Time::FrameCount(), reachesSteps ? Time::StepCount() + 1 : -1};
}

bool ButtonState::Edge::IsNow() const {
    return Time::InStep() ? Step == Time::StepCount() : Frame == Time::FrameCount();
}

}  // namespace Engine
