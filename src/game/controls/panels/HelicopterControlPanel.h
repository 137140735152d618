#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/StickControlPanel.h"

namespace Game::Vehicle {

/// The touch controls of a helicopter.
class HelicopterControlPanel : public Game::GlobalComponent::StickControlPanel {
public:
    static constexpr float GetInAnimationLength = 5.0f;  ///< Seconds.

    Engine::Ref<Engine::Gui::Image> ReloadIndicator;
    Engine::Ref<Engine::SceneObject> GetOutButton;

    /// Throws until a panel has woken.
    static Engine::Ref<HelicopterControlPanel> Instance();

    void OnOpen() override;
    void OnClose() override;

    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<HelicopterControlPanel> instance;
};

}  // namespace Game::Vehicle
