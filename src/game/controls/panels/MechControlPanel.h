/*
 * Declares a stick panel with a get-out button and two rotation buttons, reached through a static
 * instance.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/StickControlPanel.h"

namespace Game::GlobalComponent {

/// The touch controls of a mech.
class MechControlPanel : public StickControlPanel {
public:
    Engine::Ref<Engine::Gui::Image> ReloadIndicator;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    Engine::Ref<Engine::SceneObject> RotateRight;
    Engine::Ref<Engine::SceneObject> RotateLeft;
    float GetInAnimationLength = 0.0f;  ///< Seconds.

    /// Throws until a panel has woken.
    static Engine::Ref<MechControlPanel> Instance();

    // The effect lasts until OnClose, which hides both buttons.
    void EnableToSideRotationButtons();
    void OnOpen() override;
    void OnClose() override;

    void WhenAwake() override { instance = this; }

private:
    // Holds the panel that woke last, as each one overwrites it.
    static inline Engine::Ref<MechControlPanel> instance;
};

}  // namespace Game::GlobalComponent
