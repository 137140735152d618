#pragma once

#include "engine/core/Event.h"

namespace Code::Game::Gambles {

using CurrentWinnerCombinationChanged = Engine::Event<int>;

/// Announces which row of the pay table has won.
class CombinationManager {
public:
    static inline CurrentWinnerCombinationChanged OnCurrentWinnerCombinationChanged;

    static void CallEvent(int rowIndex) { OnCurrentWinnerCombinationChanged.Raise(rowIndex); }
};

}  // namespace Code::Game::Gambles
