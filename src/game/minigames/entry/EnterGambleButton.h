#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/minigames/entry/MinigameManager.h"

namespace Code::Game::Gambles::UI {

/// A trigger that offers a game on the HUD while the hero stands in it.
class EnterGambleButton : public Engine::Component {
public:
    int miniGameIndex = 0;

    void StartMiniGame();

    void WhenStarted() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

private:
    MiniGame miniGame;
    Engine::Ref<Engine::Gui::Button> button;
};

}  // namespace Code::Game::Gambles::UI
