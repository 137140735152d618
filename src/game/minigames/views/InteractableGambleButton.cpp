/*
 * Decides for each type of button whether it can be pressed. Bet and money changes recompute this
 * from the managers' current values, and so does a settled game. Other game states set the button
 * directly, without looking at bet or money.
 */
#include "game/minigames/views/InteractableGambleButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/minigames/framework/BetManager.h"
#include "game/minigames/framework/Currency.h"
#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles {

void InteractableGambleButton::WhenEnabled() {
    BetManager::OnBetChanged.Add(this, &InteractableGambleButton::Refresh);
    GambleManager::OnGambleMoneyChanged.Add(this, &InteractableGambleButton::Refresh);
    GambleManager::OnGambleStateChanged.Add(this, &InteractableGambleButton::FollowState);
    Refresh();
}

void InteractableGambleButton::WhenDisabled() {
    BetManager::OnBetChanged.RemoveAll(this);
    GambleManager::OnGambleMoneyChanged.RemoveAll(this);
    GambleManager::OnGambleStateChanged.RemoveAll(this);
}

void InteractableGambleButton::Refresh() {
    switch (gambleButtonType) {
        case GambleButtonType::BetStep: {
            const int next = betManager->GetNextBetValue();
            // A next bet of 0 means that there is nothing to step to; the button then reads "Bet
            // 0" and is locked.
            button->Interactable = next > 0;
            text->Text = "Bet " + std::to_string(next);
            break;
        }
        case GambleButtonType::BetMax:
            button->Interactable = betManager->GetMaxBetValue() > 0;
            break;
        case GambleButtonType::Spin: {
            const int bet = betManager->GetCurrentBetValue();
            // With a bet of 5, money of 5 is enough and 4 is not; a bet of 0 locks the button too.
            button->Interactable = bet > 0 && Currency::GetValue() >= bet;
            break;
        }
        case GambleButtonType::Help:
            button->Interactable = true;
            break;
    }
}

void InteractableGambleButton::FollowState(GambleState state) {
    if (IsSettled(state)) {
        Refresh();
    } else if (state == GambleState::Gambling) {
        // Locks buttons of every type, Help included, while the game runs.
        button->Interactable = false;
    } else if (gambleButtonType == GambleButtonType::Spin || gambleButtonType == GambleButtonType::Help) {
        // In a Pause the bet is already paid, so the draw has to stay open even if the money left
        // is below the bet. The bet buttons keep their lock.
        button->Interactable = true;
    }
}

}  // namespace Code::Game::Gambles
