#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/dialogs/ShowDialogEvent.h"

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// The dialog that answers a ShowDialogEvent.
class BoxDialog : public Engine::Component {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    Engine::Ref<Engine::Gui::Label> title;
    Engine::Ref<Engine::Gui::Label> content;

    void OnShowDialog(const ShowDialogEvent& event);
    void OnYesClick();
    void OnNoClick();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// A question that is open when he fails, or when the restart puts him back home, is taken back unanswered.
    void TakeBack();

    ShowDialogEvent cacheEvent;
};

}  // namespace Kr::Scripts
