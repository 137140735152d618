#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Code::Game::Gambles {

/// Shows the player's money at the table.
class CurrentGambleMoney : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> text;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Show(int money);
};

}  // namespace Code::Game::Gambles
