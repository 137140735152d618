#pragma once

#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles {
class Gamble;
}

namespace Code::Game::Gambles::SlotMachine {

class UiSlotMachine;

/// Runs the slot machine. Its `gamble` is a machine in the scene, which is neither copied nor destroyed.
class SlotMachineManager : public GambleManager {
public:
    void MakeAMove() override { PayBetAndStart(); }
    /// Empty unless the live game is the machine on the screen.
    Engine::Ref<UiSlotMachine> GetSlotMachine() const;

protected:
    Engine::Ref<PayTable> Table() const override;
    void OnGambleCombinationDefined(ICombination& combination) override;
    Engine::Ref<Gamble> AcquireGamble() override { return gamble; }
    void ReleaseGamble() override {}
};

}  // namespace Code::Game::Gambles::SlotMachine
