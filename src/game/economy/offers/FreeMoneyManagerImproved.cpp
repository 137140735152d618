/*
 * Replaces the base press with hiding MoneyButton or making its button unclickable.
 */
#include "game/economy/offers/FreeMoneyManagerImproved.h"

#include "engine/ui/Button.h"

namespace Game::GlobalComponent {

void FreeMoneyManagerImproved::WhenAwake() {
    // Sets up the timer that the inherited EachStep advances.
    FreeMoneyManager::WhenAwake();
    button = MoneyButton->GetComponentInChildren<Engine::Gui::Button>();
}

void FreeMoneyManagerImproved::ButtonClick() {
    if (HideOnDeactivate) {
        MoneyButton->SetActive(false);
    } else {
        button->Interactable = false;
    }
}

}  // namespace Game::GlobalComponent
