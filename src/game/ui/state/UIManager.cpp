/*
 * Moves the GUI between screens and switches elements on and off to suit. A UIEvent from the bus
 * is matched against the transition table; a hit updates guiState, and ChangeState then runs the
 * old screen's handler with false and the new one's with true. The handlers find elements through
 * EnableUIElement, which searches the shared list that AddElement fills. Some screens undo little
 * on leaving, because the entry to GAME turns the common parts back on.
 */
#include "game/ui/state/UIManager.h"

#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/system/Text.h"
#include "game/foundation/startup/HomeScene.h"
#include "game/services/ads/AdsConsentController.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/state/GlobalStateGUI.h"
#include "game/ui/state/UIEvent.h"
#include "packages/events/Bus.h"
#include "packages/virtual_camera/Brain.h"

namespace Kr::Scripts {

using namespace Engine;
using OmbrixEngine::Core::Singleton;
using OmbrixEngine::UI::UIElement;

namespace {

// Reaches only elements whose state is None, since EnableUIElement compares both fields;
// SwitchByRole in turn reaches only those with an empty key.
void SwitchByKey(const std::string& key, bool on) {
    UIManager::EnableUIElement(UIState::None, key, on);
}

void SwitchByRole(UIState role, bool on) {
    UIManager::EnableUIElement(role, {}, on);
}

/// The city's camera, light and small map, which the shop room replaces.
void SwitchCityView(bool on) {
    SwitchByKey("MainCamera", on);
    SwitchByKey("GlobalLight", on);
    SwitchByRole(UIState::MiniMap, on);
}

void SwitchCamera(const SceneObject& object, bool on) {
    // The scene object itself is not switched, only its camera and brain, and either may be
    // absent.
    if (const auto camera = object.GetComponent<Camera>()) camera->SetEnabled(on);
    if (const auto brain = object.GetComponent<VirtualCameras::Brain>()) brain->SetEnabled(on);
}

}  // namespace

void UIManager::AddElement(Ref<UIElement> element) {
    _elements.push_back(element);
}

void UIManager::RemoveElement(Ref<UIElement> element) {
    RemoveFirst(_elements, element);
}

void UIManager::AddState(UIState state) {
    // Changes no state itself: a row must have exactly this text as its eventCheck and start from
    // the current screen.
    Events::Bus::Raise(UIEvent{EnumName(state) + "Show"});
}

void UIManager::RemoveState(UIState state) {
    Events::Bus::Raise(UIEvent{EnumName(state) + "Close"});
}

void UIManager::EnableUIElement(UIState state, const std::string& key, bool value) {
    // Without this, a call with neither state nor key would match every unlabelled element.
    if (state == UIState::None && key.empty()) return;
    // Case is ignored, so "MainCamera" counts as a camera and is switched by component, not by
    // ShowBool.
    const bool isCamera = Text::Contains(Text::ToLower(key), "camera");
    // A copy, because a panel that opens may create more panels.
    for (const auto& element : std::vector(_elements)) {
        if (!element || element->state != state || element->keyElement != key) continue;
        if (isCamera) {
            SwitchCamera(element->Object(), value);
        } else {
            element->ShowBool(value, false);
        }
    }
}

void UIManager::OnUIEvent(const UIEvent& event) {
    if (Frame::IsQuitting()) return;
    for (const StateTransition& row : states) {
        if (row.eventCheck != event.state || row.fromState != guiState) continue;
        // Written before the handlers run, so currentGUIState already gives the destination inside
        // them.
        guiState = row.destinationState;
        ChangeState(row.fromState, row.destinationState);
        return;
    }
}

void UIManager::ChangeState(GUI_STATE fromState, GUI_STATE state) {
    // Leaving comes first so that the new screen has the last word: from CONVERSATION to
    // SHOP_GAME, Quest is turned on by the exit and then off by the entry. Equal states skip the
    // exit and run only the entry.
    if (fromState != state) RunHandler(fromState, false);
    // Going to SHOP_HOME keeps the home scene, since that screen's exit shows the home elements
    // again.
    if (fromState == GUI_STATE::HOME && state == GUI_STATE::GAME) {
        if (const auto home = HomeScene::Instance()) Destroy(home->Object());
    }
    RunHandler(state, true);
}

void UIManager::RunHandler(GUI_STATE state, bool enter) {
    switch (state) {
        case GUI_STATE::HOME:
            return HomeState(enter);
        case GUI_STATE::GAME:
            return GameState(enter);
        case GUI_STATE::SHOP_HOME:
            return ShopHomeState(enter);
        case GUI_STATE::SHOP_GAME:
            return ShopGameState(enter);
        case GUI_STATE::MAP:
            return MapState(enter);
        case GUI_STATE::FAILED:
            return FailedState(enter);
        case GUI_STATE::CONVERSATION:
            return ConversationState(enter);
    }
}

void UIManager::HomeState(bool enter) {
    if (!enter) return;
    SwitchByRole(UIState::MiniMap, false);
    SwitchByKey("HUD", false);
    SwitchByRole(UIState::Home, true);
    HUDManager::SetGlobalStateGUI(GlobalStateGUI::HOME);
}

void UIManager::GameState(bool enter) {
    if (!enter) return;
    SwitchByKey("Quest", true);
    SwitchByKey("HUD", true);
    SwitchCityView(true);
    SwitchByKey("ForceMission", true);
    // Play has begun, so the start-up ad must not come any more.
    if (const auto consent = AdsConsentController::Instance()) consent->StopAllRoutines();
    HUDManager::SetGlobalStateGUI(GlobalStateGUI::GAME);
}

void UIManager::ShopHomeState(bool enter) {
    if (enter) {
        SwitchCityView(false);
        SwitchByRole(UIState::Home, false);
        SwitchByKey("HUD", false);
        SwitchByKey("RoomShop", true);
        HUDManager::SetGlobalStateGUI(GlobalStateGUI::SHOP);
    } else {
        // Two separate lookups: the first finds key "Home" with state None, the second state Home
        // with an empty key.
        SwitchByKey("Home", true);
        SwitchByRole(UIState::Home, true);
        SwitchByKey("RoomShop", false);
    }
}

void UIManager::ShopGameState(bool enter) {
    if (enter) {
        SwitchCityView(false);
        SwitchByKey("RoomShop", true);
        SwitchByKey("HUD", false);
        SwitchByKey("Quest", false);
        HUDManager::SetGlobalStateGUI(GlobalStateGUI::SHOP);
    } else {
        SwitchByKey("Quest", true);
        SwitchByRole(UIState::MiniMap, true);
        SwitchByKey("RoomShop", false);
    }
}

void UIManager::MapState(bool enter) {
    // Leaving for GAME needs no step here, as its entry turns MainCamera on again.
    if (!enter) return;
    SwitchByKey("MainCamera", false);
    HUDManager::SetGlobalStateGUI(GlobalStateGUI::MAP);
}

void UIManager::FailedState(bool enter) {
    if (!enter) return;
    SwitchByKey("HUD", false);
    // The coarse state has no value for a failure; like the map, it is a time out of play.
    HUDManager::SetGlobalStateGUI(GlobalStateGUI::MAP);
}

void UIManager::ConversationState(bool enter) {
    if (enter) {
        SwitchByKey("HUD", false);
        SwitchByRole(UIState::MiniMap, false);
        SwitchByKey("Quest", false);
        HUDManager::SetGlobalStateGUI(GlobalStateGUI::CONVERSATION);
    } else {
        // HUD and the mini map stay off here; GameState turns them on when play resumes.
        SwitchByKey("Quest", true);
    }
}

void UIManager::WhenAwake() {
    Singleton::WhenAwake();
    // The list is static and may hold entries from before this instance, so null ones and
    // templates are dropped here.
    std::erase_if(_elements, [](const auto& element) { return !element || element->Object().IsTemplate(); });
}

void UIManager::WhenEnabled() {
    // Equal states, so HomeState(true) runs with no exit. It comes before the subscription, so the
    // home screen is set up before events can move it.
    ChangeState(GUI_STATE::HOME, GUI_STATE::HOME);
    Events::Bus::Add<UIEvent>(this, &UIManager::OnUIEvent);
}

void UIManager::WhenDisabled() {
    Events::Bus::RemoveAll<UIEvent>(this);
}

}  // namespace Kr::Scripts
