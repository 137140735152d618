/*
 * Passes the chosen rating to the box at once, while the stars change one after another from the
 * left.
 */
#include "game/economy/rating/StarBox.h"

#include "engine/core/Containers.h"
#include "game/economy/rating/RateBox.h"
#include "game/economy/rating/StarRate.h"

using namespace Engine;

namespace {

constexpr float TimePerStar = 0.1f;  ///< Seconds.

}  // namespace

void StarBox::SetStar(int star) {
    StartRoutine(IE_SetStar(star));
    GetComponentInParent<RateBox>()->SetStar(star);
}

Routine StarBox::IE_SetStar(int star) {
    for (int i = 0; i < SizeOf(stars); ++i) {
        // For a rating of 3, the stars at 0 to 2 turn on and the rest off, 0.1 seconds apart.
        stars[i]->SetState(i < star ? on : off, i < star);
        co_await Seconds(TimePerStar);
    }
}

void StarBox::Clear() {
    // A sequence still running would go on to light stars after they had been cleared.
    StopAllRoutines();
    for (const auto& star : stars) star->Rest(off);
}
