#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace UI::Prefabs::MiniGames {
class SnapScrolling;
}

namespace Code::Game::Gambles {

class GambleManager;

/// A menu that starts the game whose panel is selected. It moves the camera to the game and leaves it there.
class MiniGamesManager : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> scrollView;
    Engine::Ref<::UI::Prefabs::MiniGames::SnapScrolling> miniGamesMenu;
    std::vector<Engine::Ref<GambleManager>> gambleManager;  ///< In the order of the panels.
    std::vector<Engine::Ref<Engine::SceneObject>> miniGameButtons;

    void StartMiniGame();
    void MakeAMove();
    void SetScrollViewScale(bool shown);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

private:
    int selectedPanId = 0;
};

}  // namespace Code::Game::Gambles
