#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace Game::Shop {
class ShopManager;
}

enum class StateUI { None, Main, Map, Setting, Quets, Achievment, Shop, Upgrade, Daily, Credits };
BOOST_DESCRIBE_ENUM(StateUI, None, Main, Map, Setting, Quets, Achievment, Shop, Upgrade, Daily, Credits)

/// The panels of the in-game menu.
struct AllUI {
    Engine::Ref<Engine::Animator> UIMap;
    Engine::Ref<Engine::Animator> UISettingsPanel;
    Engine::Ref<Engine::Animator> UIQuestPanel;
    Engine::Ref<Engine::Animator> UIMainPanel;
    Engine::Ref<Engine::Animator> UIAchievmentPanel;
    Engine::Ref<Engine::Animator> UIShopPanel;
    Engine::Ref<Engine::Animator> UIUpgradePanel;
    Engine::Ref<Engine::Animator> UIDailyReward;
    Engine::Ref<Engine::Animator> UICreditsPanel;
};

/// The in-game menu, which shows one of its panels at a time.
class N_UIGame : public Engine::Component {
public:
    StateUI stateUI = StateUI::None;
    Engine::Ref<Engine::SceneObject> PanelButton;  ///< The pause button.
    AllUI allUI;
    Engine::Ref<Engine::SceneObject> UIRate;
    Engine::Ref<Engine::SceneObject> BackMenu;
    Engine::Ref<Engine::SceneObject> Player;  ///< The on-screen controls.
    Engine::Ref<Game::Shop::ShopManager> shopManager;

    /// The value is that of a StateUI.
    void OnClickSwitchUI(int value);
    void BackAllPanel();
    void Pause();
    void MiniMap();
    void Setting();
    void Quest();
    void Shop();
    void Upgrades();
    void Daily();
    void Credits();
    void CreditsButton();
    void OnClickResume();
    void PannelPause(bool active);
    void ResetSaves();
    void ExitApplication();

    void WhenStarted() override;

private:
    /// Offers an interstitial and makes the change once that is over.
    void AfterAd(std::function<void()> change);
    void OpenPage(StateUI state, Engine::Ref<Engine::Animator> page);
    void ShowOnly(StateUI state, Engine::Ref<Engine::Animator> shown);
    void RaiseShopOpening();
};
