/*
 * Holds the GUI's current screen, the table of allowed moves and one process-wide list of
 * elements. Code elsewhere can register elements or raise events through the static methods
 * without having a manager instance; the instance reacts to the events.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/singletons/Singleton.h"
#include "game/ui/kit/UIState.h"
#include "game/ui/state/GUI_STATE.h"

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

struct UIEvent;

// One allowed move; eventCheck must equal the event's text exactly, case included.
struct StateTransition {
    GUI_STATE fromState = GUI_STATE::HOME;
    GUI_STATE destinationState = GUI_STATE::HOME;
    std::string eventCheck;
};

/// The GUI state machine: UI events move it between screens by a table of transitions.
class UIManager : public OmbrixEngine::Core::Singleton<UIManager> {
public:
    // OnUIEvent takes the first row that fits, so a later row with the same start and event is
    // never reached.
    std::vector<StateTransition> states;  ///< Order matters.

    static void AddElement(Engine::Ref<OmbrixEngine::UI::UIElement> element);
    static void RemoveElement(Engine::Ref<OmbrixEngine::UI::UIElement> element);
    static void AddState(UIState state);
    static void RemoveState(UIState state);
    static void EnableUIElement(UIState state, const std::string& key, bool value);

    GUI_STATE currentGUIState() const { return guiState; }
    // Runs the handlers without storing the new state; OnUIEvent does that.
    void ChangeState(GUI_STATE fromState, GUI_STATE state);
    void OnUIEvent(const UIEvent& event);

    void HomeState(bool enter);
    void GameState(bool enter);
    void ShopHomeState(bool enter);
    void ShopGameState(bool enter);
    void MapState(bool enter);
    void FailedState(bool enter);
    void ConversationState(bool enter);

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void RunHandler(GUI_STATE state, bool enter);

    static inline std::vector<Engine::Ref<OmbrixEngine::UI::UIElement>> _elements;
    GUI_STATE guiState = GUI_STATE::HOME;
};

}  // namespace Kr::Scripts
