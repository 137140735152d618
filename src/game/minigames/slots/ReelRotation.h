#pragma once

#include "game/minigames/slots/Reel.h"

namespace Code::Game::Gambles::SlotMachine {

/// A reel that is a drum in the world. `rotationSpeed` is in degrees per real second.
class ReelRotation : public Reel {
protected:
    void Turn() override;
    void LandOn(int slotId) override;
};

}  // namespace Code::Game::Gambles::SlotMachine
