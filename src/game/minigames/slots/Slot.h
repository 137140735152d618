#pragma once

#include "engine/core/Component.h"

namespace Code::Game::Gambles::SlotMachine {

/// One symbol of the slot machine. Its object carries the image that the pay table shows.
class Slot : public Engine::Component {
public:
    int id = 0;  ///< Also where a reel stops for it: a strip's offset, or a drum's angle.

    int GetId() const { return id; }
};

}  // namespace Code::Game::Gambles::SlotMachine
