/*
 * Draws a symbol for each reel as the spin starts, then reports that line either after a wait or
 * on an early stop. `pendingResult` tells whether a report is still due.
 */
#include "game/minigames/slots/ReelMachine.h"

#include "engine/math/Random.h"
#include "game/minigames/slots/Reel.h"
#include "game/minigames/slots/Slot.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

void ReelMachine::StartGambling() {
    // An old wait would report the new line too early.
    pendingResult.Stop();
    totalSlots.clear();
    for (const auto& reel : reels) {
        totalSlots.push_back(Random::Pick(slots));
        reel->StartRotation(totalSlots.back());
    }
    pendingResult = StartRoutine(WaitForResult());
}

void ReelMachine::StopSpinning() {
    if (!pendingResult.IsRunning()) return;
    // Left running, the wait would report the line a second time.
    pendingResult.Stop();
    for (const auto& reel : reels) reel->StopRotation();
    CheckResult();
}

Routine ReelMachine::WaitForResult() {
    co_await RealSeconds(static_cast<float>(timeToStopRotation));
    CheckResult();
}

void ReelMachine::CheckResult() {
    pendingResult = {};
    combination = SlotCombination(totalSlots);
    DefineCombination(combination);
}

}  // namespace Code::Game::Gambles::SlotMachine
