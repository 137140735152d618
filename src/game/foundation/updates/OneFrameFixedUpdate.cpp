/*
 * Compares the drawn frame with that of the previous call, and counts repeats from 1.
 */
#include "game/foundation/updates/OneFrameFixedUpdate.h"

#include <utility>

#include "engine/core/Time.h"

bool OneFrameFixedUpdate::IsSameFrameCountFrame() {
    const bool isSame = IsSameFrame();
    // A third counted step in one frame brings the count to 3.
    if (isSame) ++fixedCounts;
    return isSame;
}

bool OneFrameFixedUpdate::IsSameFrame() {
    const int frame = Engine::Time::DrawnFrameCount();
    // Stores the new frame while comparing, so every call affects the next.
    if (std::exchange(prevFrame, frame) == frame) return true;
    fixedCounts = 1;
    return false;
}
