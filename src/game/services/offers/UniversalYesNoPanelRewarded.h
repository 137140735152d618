/*
 * Declares a reusable question panel reached through a static instance that WhenAwake sets.
 * Callers supply the texts and actions, and the panel holds them for one question at a time: a new
 * DisplayOffer replaces the stored actions.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}  // namespace Velmo::CustomizableUI

namespace Game::UI {

/// A yes-or-no question whose yes costs a video.
class UniversalYesNoPanelRewarded : public Engine::Component {
public:
    static inline Engine::Ref<UniversalYesNoPanelRewarded> Instance;

    // Colour of the master background; revertButtonsColor swaps it with m_SlaveColor.
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_MasterColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_SlaveColor;
    Engine::Ref<Engine::Gui::Image> m_MasterBackground;
    Engine::Ref<Engine::Gui::Image> m_SlaveBackground;
    Engine::Ref<Engine::Gui::Rectangle> Content;
    Engine::Ref<Engine::Gui::Rectangle> HeaderContent;
    Engine::Ref<Engine::Gui::Label> HeaderText;
    Engine::Ref<Engine::Gui::Label> MessageText;
    Engine::Ref<Engine::Gui::Button> YesButton;

    void DisplayOffer(const std::string& header, const std::string& message, std::function<void()> onYesAction,
                      bool revertButtonsColor, std::function<void()> onNoAction, bool disableYesBitton);
    // Short form without a header or a no action, with the yes button enabled.
    void DisplayOffer(const std::string& message, std::function<void()> onYesAction, bool revertButtonsColor);
    void YesClick();
    void NoClick();
    void HidePanel();

    void WhenAwake() override;

private:
    void Answer(std::function<void()> action);

    std::function<void()> currentYesAction;
    std::function<void()> currentNoAction;
    // True while the pause in force was started by this panel, so it alone decides whether
    // HidePanel resumes the game.
    bool timeWasFrozen = false;
};

}  // namespace Game::UI
