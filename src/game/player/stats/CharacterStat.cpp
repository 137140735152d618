/*
 * Keeps an amount that is set, changed or refilled step by step, and passes it to an optional
 * display. Direct changes reach the display at once, refilling only through the slow update.
 */
#include "game/player/stats/CharacterStat.h"

#include "engine/core/Time.h"
#include "game/player/stats/CharacterStatDisplay.h"

using namespace Engine;

namespace Game::Character::Stats {

void CharacterStat::Setup() {
    Setup(Max, Max);
}

void CharacterStat::Setup(float current, float max) {
    // A maximum of zero or less is ignored and the former one stays.
    if (max > 0) Max = max;
    Current = std::min(current, Max);
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    // The amount is stored first, so the display reacts with the new value in place. It gets the
    // amount asked for: 90 of 100 changed by 30 gives 100, but OnChanged receives 30.
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::SetAmount(float amount) {
    Set(Current + amount);
}

void CharacterStat::Set(float value) {
    Current = Math::Clamp(value, 0, Max);
    RefreshDisplay();
}

float CharacterStat::RegenModifier() {
    // Zero stands for not yet computed.
    if (regenStore == 0) UpdateRegenModifier();
    return regenStore;
}

void CharacterStat::UpdateRegenModifier() {
    regenStore = RegenPerSecond * Time::StepLength();
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0) return;
    // A copied stat brings along a callback bound to its source; the pointer mismatch makes it
    // bind its own.
    if (slowUpdateOwner != this) {
        slowUpdateOwner = this;
        slowUpdateProc = {[this] { SlowUpdate(); }, SlowUpdatePeriod};
    }
    // The last gain may pass Max; the next step cuts it back here.
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += regenStore;
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterStat::SlowUpdate() {
    RefreshDisplay();
}

void CharacterStat::RefreshDisplay() const {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

}  // namespace Game::Character::Stats
