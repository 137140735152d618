/*
 * Sets the bet to the maximum or the next value that the bet manager offers.
 */
#include "game/minigames/views/BetButton.h"

#include "game/minigames/framework/BetManager.h"

namespace Code::Game::Gambles {

void BetButton::OnClick(bool isMaxBet) {
    betManager->SetCurrentBetByValue(isMaxBet ? betManager->GetMaxBetValue() : betManager->GetNextBetValue());
}

}  // namespace Code::Game::Gambles
