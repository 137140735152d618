/*
 * Moves the in-game menu from one panel to another. A button's number becomes a StateUI and
 * selects a method, and several of those put their change in a callback that runs once the ad is
 * over. The changes meet in ShowOnly, which records the state, swaps the panels and plays the
 * click. OpenPage adds the needs of a sub-page: controls off, back button on.
 */
#include "game/ui/menus/N_UIGame.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Application.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/offers/Config.h"

using namespace Engine;

void N_UIGame::OnClickSwitchUI(int value) {
    // Buttons pass the enum's position, counted from None as 0, so 3 opens the settings.
    // Reordering StateUI would change what they do.
    switch (static_cast<StateUI>(value)) {
        case StateUI::None:
            return BackAllPanel();
        case StateUI::Main:
            return Pause();
        case StateUI::Map:
            return MiniMap();
        case StateUI::Setting:
            return Setting();
        case StateUI::Quets:
            return Quest();
        case StateUI::Shop:
            return Shop();
        case StateUI::Upgrade:
            return Upgrades();
        case StateUI::Daily:
            return Daily();
        // Values without a case are ignored. Credits is one of them and is reached through
        // CreditsButton() instead.
        default:
            return;
    }
}

void N_UIGame::BackAllPanel() {
    AfterAd([this] {
        // Shows the same panel as Pause() but records None, so the state tells the two apart.
        ShowOnly(StateUI::None, allUI.UIMainPanel);
        BackMenu->SetActive(false);
        AdsManager::instance->ShowBanner();
    });
}

void N_UIGame::Pause() {
    AfterAd([this] {
        ShowOnly(StateUI::Main, allUI.UIMainPanel);
        Player->SetActive(false);
        RaiseShopOpening();
    });
}

void N_UIGame::MiniMap() {
    AfterAd([this] {
        ShowOnly(StateUI::Map, allUI.UIMap);
        Player->SetActive(false);
    });
}

void N_UIGame::Setting() {
    // Opens at once, with no ad first. The banner hidden here returns in BackAllPanel().
    OpenPage(StateUI::Setting, allUI.UISettingsPanel);
    AdsManager::instance->HideBanner();
}

void N_UIGame::Quest() {
    AfterAd([this] { OpenPage(StateUI::Quets, allUI.UIQuestPanel); });
}

void N_UIGame::Shop() {
    AfterAd([this] {
        OpenPage(StateUI::Shop, allUI.UIShopPanel);
        // Hidden within the callback, so the banner goes together with the page change and not
        // before the ad.
        AdsManager::instance->HideBanner();
    });
}

void N_UIGame::Upgrades() {
    AfterAd([this] {
        OpenPage(StateUI::Upgrade, allUI.UIUpgradePanel);
        AdsManager::instance->HideBanner();
        // Raised after the page is active, so listeners find it already open.
        RaiseShopOpening();
    });
}

void N_UIGame::Daily() {
    AfterAd([this] { OpenPage(StateUI::Daily, allUI.UIDailyReward); });
}

void N_UIGame::Credits() {
    OpenPage(StateUI::Credits, allUI.UICreditsPanel);
}

void N_UIGame::CreditsButton() {
    Credits();
}

void N_UIGame::OnClickResume() {
    Player->SetActive(true);
    // The gem panel belongs to the shop manager and ShowOnly doesn't handle it, so it is closed
    // separately.
    if (shopManager && shopManager->BuyGemsPanel) shopManager->BuyGemsPanel->SetActive(false);
}

void N_UIGame::PannelPause(bool active) {
    PanelButton->SetActive(active);
}

void N_UIGame::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void N_UIGame::ExitApplication() {
    Application::Quit();
}

void N_UIGame::WhenStarted() {
    Config::n_UIGame = this;
    AdsManager::instance->ShowBanner();
}

void N_UIGame::AfterAd(std::function<void()> change) {
    // The name is built now, while stateUI still holds the state being left: going from Main to
    // the shop asks for "FA_Main".
    AdsManager::instance->ShowAdUnit(Guarded(this, std::move(change)), "FA_" + EnumName(stateUI));
}

// A menu without a shop, as in the older menu's own scene, has nobody to tell.
void N_UIGame::RaiseShopOpening() {
    if (shopManager) shopManager->ShopOpeningEvent.Raise();
}

void N_UIGame::OpenPage(StateUI state, Ref<Animator> page) {
    // The controls and the back button change after the panels, so a page opened from another page
    // gets the same result.
    ShowOnly(state, page);
    Player->SetActive(false);
    BackMenu->SetActive(true);
}

void N_UIGame::ShowOnly(StateUI state, Ref<Animator> shown) {
    stateUI = state;
    for (const auto& panel : {allUI.UIMap, allUI.UIMainPanel, allUI.UIShopPanel, allUI.UISettingsPanel,
                              allUI.UIUpgradePanel, allUI.UIQuestPanel, allUI.UIDailyReward, allUI.UICreditsPanel}) {
        // The panel to show is skipped, so one that is already open isn't switched off and on
        // again.
        if (panel && panel != shown) panel->Object().SetActive(false);
    }
    if (shown) shown->Object().SetActive(true);
    if (const auto click = GetComponent<AudioSource>(); click && click->IsActiveAndEnabled()) click->Play();
}
