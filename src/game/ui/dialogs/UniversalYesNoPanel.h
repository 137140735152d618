/*
 * Declares a dialog reached through Instance, which callers fill with DisplayOffer and which
 * closes itself after either answer. The public references are used without a null check, so they
 * must be set before the first offer. The actions and the pause flag last until the next
 * HidePanel.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}

namespace Game::UI {

/// A modal yes/no offer that pauses the game while it is up.
class UniversalYesNoPanel : public Engine::Component {
public:
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_MasterColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_SlaveColor;
    Engine::Ref<Engine::Gui::Image> m_MasterBackground;
    Engine::Ref<Engine::Gui::Image> m_SlaveBackground;
    Engine::Ref<Engine::Gui::Rectangle> Content;
    Engine::Ref<Engine::Gui::Rectangle> HeaderContent;
    Engine::Ref<Engine::Gui::Label> HeaderText;
    Engine::Ref<Engine::Gui::Label> MessageText;
    Engine::Ref<Engine::Gui::Button> YesButton;

    // Null until a panel has run WhenAwake; the panel that woke last is the one returned.
    static Engine::Ref<UniversalYesNoPanel> Instance() { return instance; }

    // Empty actions are allowed: the button then only closes the panel.
    void DisplayOffer(const std::string& header, const std::string& message, std::function<void()> onYesAction,
                      bool revertButtonsColor = false, std::function<void()> onNoAction = {},
                      bool disableYesBitton = false);
    void DisplayOffer(const std::string& message, std::function<void()> onYesAction, bool revertButtonsColor = false);
    void YesClick();
    void NoClick();
    void HidePanel();

    void WhenAwake() override;

private:
    void Answer(std::function<void()> action);

    static inline Engine::Ref<UniversalYesNoPanel> instance;
    std::function<void()> currentYesAction;
    std::function<void()> currentNoAction;
    bool timeWasFrozen = false;  ///< It was this dialog that paused the game.
};

}  // namespace Game::UI
