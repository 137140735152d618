#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class MenuPanelManager;

namespace Game::GlobalComponent {

/// Swaps the game's panel for the cutscene's and back.
class CutscenePanel : public Engine::Component {
public:
    static inline Engine::Ref<CutscenePanel> Instance;

    Engine::Ref<Engine::Animator> CutsceneAnimator;
    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<MenuPanelManager> MenuManager;

    void Open();
    void Close();

    void WhenLoaded() override;
};

}  // namespace Game::GlobalComponent
