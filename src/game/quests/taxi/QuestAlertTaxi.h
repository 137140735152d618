/*
 * Declares a panel that other code drives through quest alert events and a float variable rather
 * than by direct calls.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/quests/taxi/StartQuestEvent.h"

namespace Events {
class FloatVariable;
}  // namespace Events

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

/// Shows the job's instruction and the time left.
class QuestAlertTaxi : public Engine::Component {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    Engine::Ref<Engine::Gui::Label> alertText;
    Engine::Ref<Engine::Gui::Label> timeOut;
    Engine::Ref<Engine::Gui::Button> btnCancel;
    // The clock follows QuestTaxi's countdown only if both components hold the same variable.
    Engine::Ref<Events::FloatVariable> timeOutValue;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowAlert(const QuestAlertEvent& event);
    void ShowTime(float seconds);
};

}  // namespace Kr::Scripts
