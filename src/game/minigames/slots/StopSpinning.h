/*
 * Passes clicks to the machine that the manager runs, and follows the game state between enabling
 * and disabling.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/minigames/framework/GambleState.h"

namespace Code::Game::Gambles::SlotMachine {

class SlotMachineManager;

/// The button that cuts a spin short.
class StopSpinning : public Engine::Component {
public:
    // Has to be set before a click, which uses it unchecked.
    Engine::Ref<SlotMachineManager> slotMachineManager;

    void OnClick();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void FollowState(GambleState state);
};

}  // namespace Code::Game::Gambles::SlotMachine
