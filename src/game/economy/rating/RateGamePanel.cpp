/*
 * Decides at the start whether to show the rating panel, and remembers once the player has
 * answered it.
 */
#include "game/economy/rating/RateGamePanel.h"

#include "engine/system/Links.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/rating/StorePage.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/TimeManager.h"

void RateGamePanel::WhenAwake() {
    // Hides by alpha and not by deactivating, so that the object still gets its start call, where
    // the choice is made.
    ShowPanel(false);
}

void RateGamePanel::WhenStarted() {
    link = StorePage::Link();
    if (IsNotYetShown() && IsItRightTime()) {
        ShowPanel(true);
    } else {
        Object().SetActive(false);
    }
}

void RateGamePanel::OpenLink() {
    Engine::Links::Open(link);
    // Following the link counts as an answer, just like closing the panel.
    HidePanel();
}

void RateGamePanel::HidePanel() {
    Object().SetActive(false);
    // Stored on closing and not on showing: a panel left unanswered comes up again at the next
    // start.
    RememberThatPanelIsShown();
}

void RateGamePanel::ShowPanel(bool value) {
    canvasGroup->Alpha = value ? 1.0f : 0.0f;
    canvasGroup->Interactable = value;
}

void RateGamePanel::RememberThatPanelIsShown() {
    BaseProfile::StoreValue(true, StringKey);
}

bool RateGamePanel::IsNotYetShown() const {
    return !BaseProfile::ResolveValue(StringKey, false);
}

bool RateGamePanel::IsItRightTime() const {
    return hoursAfterWhichShowPanel < TimeManager::GetHoursFromFirstGame();
}
