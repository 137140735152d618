/*
 * Tracks the open panel by its animator. Both public ways of changing it end in ChangeTo, which
 * keeps the reference in step with the screen.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Keeps one of a set of animated menu panels open.
class MenuPanelManager : public Engine::Component {
public:
    static constexpr const char* AnimKey = "Open";

    // Read on start, so a replacement such as MenuPreSetter's must be set earlier.
    Engine::Ref<Engine::Animator> FirstOpen;

    Engine::Ref<Engine::Animator> GetCurrentPanel() const { return _currentPanelAnimator; }
    void OpenPanel(Engine::Ref<Engine::Animator> panelAnimator);
    void SwitchPanel(Engine::Ref<Engine::Animator> switchPanel);
    void ResetSaves();
    void ExitApplication();

    void WhenStarted() override;

private:
    void ChangeTo(Engine::Ref<Engine::Animator> panel, bool playOpening);

    Engine::Ref<Engine::Animator> _currentPanelAnimator;
};
