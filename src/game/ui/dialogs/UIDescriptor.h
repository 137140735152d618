/*
 * Declares a tooltip reached through a static instance, which is set on waking. Showing it again
 * moves it to the new widget and restarts its time.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::UI {

/// A tooltip that appears beside a widget for a while.
class UIDescriptor : public Engine::Component {
public:
    // The part that is switched on and off, apart from the component's own object, which moves
    // between widgets.
    Engine::Ref<Engine::Gui::Rectangle> Container;
    Engine::Ref<Engine::Gui::Label> DescriptionText;

    static Engine::Ref<UIDescriptor> Instance() { return instance; }

    void ShowInfo(Engine::Ref<Engine::Gui::Rectangle> showedRectTransform, const std::string& description,
                  float showedTime);
    void HideInfo();

    void WhenAwake() override;
    void WhenDisabled() override;

private:
    static inline Engine::Ref<UIDescriptor> instance;
    Engine::Ref<Engine::Gui::Rectangle> myRectTransform;
};

}  // namespace Game::UI
