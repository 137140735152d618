/*
 * Runs the main menu, where a button stores a page and ShowPanel turns it into a set of active
 * objects. A new game and quitting go through a yes/no panel first and act in its callback. The
 * banner goes away for settings and credits and returns when the pages are closed.
 */
#include "game/ui/menus/UIMenu.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Application.h"
#include "game/foundation/startup/Constants.h"
#include "game/foundation/startup/LoadSceneController.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/dialogs/UniversalYesNoPanel.h"
#include "game/ui/menus/MenuPanelManager.h"

namespace Game::UI {

using namespace Engine;

namespace {

constexpr int ReturningPlayerSession = 2;

}  // namespace

void UIMenu::StartNewGame() {
    UniversalYesNoPanel::Instance()->DisplayOffer("START A NEW GAME?", "All progress will be lost.",
                                                  Guarded(this, [this] {
                                                      // The saves are cleared before the scene load is
                                                      // requested, so the new game doesn't start from the
                                                      // old progress.
                                                      PanelManager->ResetSaves();
                                                      PanelManager->OpenPanel(LoadingPanel);
                                                      SceneController->Load();
                                                  }));
}

void UIMenu::CloseApplication() {
    UniversalYesNoPanel::Instance()->DisplayOffer("EXIT GAME", "Are you sure?", &Application::Quit);
}

void UIMenu::OnClickSetting() {
    stateMenu = StateMenu::SETTING;
    ShowPanel(stateMenu);
    AdsManager::instance->HideBanner();
}

void UIMenu::OnClickCredits() {
    stateMenu = StateMenu::CREDITS;
    ShowPanel(stateMenu);
    AdsManager::instance->HideBanner();
}

void UIMenu::OnClickGem() {
    stateMenu = StateMenu::BUYGEM;
    // The banner is left as it is, and the main buttons stay active beside this page.
    ShowPanel(stateMenu);
}

void UIMenu::OnClickDeActivePanel() {
    // Closes the three pages whichever is open, so stateMenu isn't consulted and keeps its last
    // value.
    for (const auto& page : {ButtonBack, UISetting, UICredits, UIBuyGem}) page->SetActive(false);
    UIButton->SetActive(true);
    AdsManager::instance->ShowBanner();
}

void UIMenu::ShowPanel(StateMenu state) {
    ButtonBack->SetActive(true);
    // A state without a page, such as SHOP, shows the back button and leaves the rest unchanged.
    if (state != StateMenu::SETTING && state != StateMenu::CREDITS && state != StateMenu::BUYGEM) return;
    // One comparison per object closes the old page and opens the new one: CREDITS activates
    // UICredits and turns the other three off.
    UISetting->SetActive(state == StateMenu::SETTING);
    UIButton->SetActive(state == StateMenu::BUYGEM);
    UICredits->SetActive(state == StateMenu::CREDITS);
    UIBuyGem->SetActive(state == StateMenu::BUYGEM);
}

void UIMenu::ShowRate() {
    // Tests for equality, so the panel appears when the stored count is 2 and not when it is 3.
    if (Preferences::GetInt(Constants::SESSION) == ReturningPlayerSession) UIRates->SetActive(true);
}

void UIMenu::WhenStarted() {
    AdsManager::instance->ShowBanner();
    ShowRate();
}

}  // namespace Game::UI
