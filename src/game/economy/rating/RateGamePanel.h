/*
 * Declares the one-time rating panel and the saved key that marks it as answered.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Asks once for a rating, some hours after the first game.
class RateGamePanel : public Engine::Component {
public:
    static constexpr const char* StringKey = "RateGamePanelShown";

    // The limit itself is excluded: with 24, exactly 24 hours is still too early.
    int hoursAfterWhichShowPanel = 24;
    Engine::Ref<Engine::Gui::CanvasGroup> canvasGroup;
    std::string link;

    void OpenLink();
    void HidePanel();
    void ShowPanel(bool value);
    void RememberThatPanelIsShown();
    bool IsNotYetShown() const;
    bool IsItRightTime() const;

    void WhenAwake() override;
    void WhenStarted() override;
};
