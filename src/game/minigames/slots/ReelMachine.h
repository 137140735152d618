#pragma once

#include <vector>

#include "game/minigames/framework/Gamble.h"
#include "game/minigames/slots/SlotCombination.h"

namespace Code::Game::Gambles::SlotMachine {

class Reel;
class Slot;

/// A slot machine. The outcome is drawn when the spin starts; the reels only show it.
class ReelMachine : public Gamble {
public:
    std::vector<Engine::Ref<Reel>> reels;
    int timeToStopRotation = 0;  ///< Real seconds from the spin to its result.
    std::vector<Engine::Ref<Slot>> slots;

    void StartGambling() override;
    /// Lands the reels and gives the result now. Does nothing unless a result is pending.
    void StopSpinning();

private:
    Engine::Routine WaitForResult();
    void CheckResult();

    std::vector<Engine::Ref<Slot>> totalSlots;
    SlotCombination combination;
    Engine::RoutineHandle pendingResult;
};

/// The machine on the screen, with UiReelRotation reels.
class UiSlotMachine : public ReelMachine {};

/// The machine in the world, with ReelRotation reels.
class SlotMachine : public ReelMachine {};

}  // namespace Code::Game::Gambles::SlotMachine
