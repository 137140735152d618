#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/ControlPanel.h"

namespace Game::GlobalComponent {

/// The touch controls of a tank.
class TankControlPanel : public ControlPanel {
public:
    Engine::Ref<Engine::Gui::Image> ReloadIndicator;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    float GetInAnimationLength = 0.0f;  ///< Seconds.

    /// Throws until a panel has woken.
    static Engine::Ref<TankControlPanel> Instance();

    void OnOpen() override;
    void OnClose() override;

    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<TankControlPanel> instance;
};

}  // namespace Game::GlobalComponent
