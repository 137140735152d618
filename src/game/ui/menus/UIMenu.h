/*
 * Holds the menu's objects and the page last asked for.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class LoadSceneController;
class MenuPanelManager;

namespace Game::UI {

// SETTING, CREDITS and BUYGEM have pages in ShowPanel; the others bring up just the back button.
enum class StateMenu { SKILL, SHOP, DAILY, QUEST, SETTING, INFORMATION, CREDITS, BUYGEM };

/// The main menu's buttons and pages.
class UIMenu : public Engine::Component {
public:
    // Set before ShowPanel is called and not reset on closing, so it names the last page chosen,
    // not necessarily an open one.
    StateMenu stateMenu = StateMenu::SKILL;
    Engine::Ref<Engine::SceneObject> UISetting;
    Engine::Ref<Engine::SceneObject> UIButton;
    Engine::Ref<Engine::SceneObject> UICredits;
    Engine::Ref<Engine::SceneObject> UIBuyGem;
    Engine::Ref<Engine::SceneObject> UIRates;
    Engine::Ref<Engine::SceneObject> ButtonBack;
    Engine::Ref<MenuPanelManager> PanelManager;
    Engine::Ref<LoadSceneController> SceneController;
    // Opened once a new game is confirmed, between clearing the saves and loading.
    Engine::Ref<Engine::Animator> LoadingPanel;

    void StartNewGame();
    void CloseApplication();
    void OnClickSetting();
    void OnClickCredits();
    void OnClickGem();
    void OnClickDeActivePanel();
    void ShowPanel(StateMenu state);
    void ShowRate();

    void WhenStarted() override;
};

}  // namespace Game::UI
