#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Events {
class FloatVariable;
}  // namespace Events

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

/// Shows what the passenger thinks of the driving.
class QuestTaxiStatus : public Engine::Component {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> mainContainer;
    Engine::Ref<OmbrixEngine::UI::UIElement> bad;
    Engine::Ref<OmbrixEngine::UI::UIElement> good;
    Engine::Ref<Events::FloatVariable> satisfiedValue;
    Engine::Ref<Engine::Gui::Label> badStatus;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Refresh();
};

}  // namespace Kr::Scripts
