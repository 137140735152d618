/*
 * Hides the stars on waking and later lights as many as asked for.
 */
#include "game/ui/displays/WinnerStarsController.h"

#include <algorithm>

#include "engine/core/Containers.h"

using namespace Engine;

void WinnerStarsController::SetStarts(int starsCount) {
    // Capped at the stars present: 5 with three stars lights three, and 0 or less lights none.
    for (int star = 0; star < std::min(starsCount, SizeOf(Stars)); ++star) Stars[star]->SetActive(true);
}

void WinnerStarsController::WhenAwake() {
    for (const auto& star : Stars) star->SetActive(false);
}
