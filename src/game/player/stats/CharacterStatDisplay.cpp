/*
 * Holds the shown amount and its maximum, and has the derived widget redraw on each new amount or,
 * if asked, at a fixed interval.
 */
#include "game/player/stats/CharacterStatDisplay.h"

using namespace Engine;

namespace Game::Character::Stats {

Ref<CharacterStatDisplay> CharacterStatDisplay::Instance() {
    return lastDisplay;
}

void CharacterStatDisplay::WhenAwake() {
    lastDisplay = this;
    if (DoSlowUpdate) CallRepeatedly(SlowUpdateRate, SlowUpdateRate, [this] { SlowUpdate(); });
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first because SetCurrent clamps to it: with an old maximum of 100, 300
    // would be cut to 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0 ? Math::Clamp(value, 0, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

void CharacterStatDisplay::SlowUpdate() {
    UpdateDisplayValue();
}

}  // namespace Game::Character::Stats
