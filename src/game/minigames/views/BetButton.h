#pragma once

#include "engine/core/Component.h"

namespace Code::Game::Gambles {

class BetManager;

/// Steps the bet up the ladder, or to its top.
class BetButton : public Engine::Component {
public:
    Engine::Ref<BetManager> betManager;

    void OnClick(bool isMaxBet);
};

}  // namespace Code::Game::Gambles
