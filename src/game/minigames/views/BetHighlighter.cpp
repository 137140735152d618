/*
 * Tints a cell by comparing its own index with that of each newly announced bet.
 */
#include "game/minigames/views/BetHighlighter.h"

#include "engine/ui/Image.h"
#include "game/minigames/framework/BetManager.h"

namespace Code::Game::Gambles {

void BetHighlighter::WhenEnabled() {
    BetManager::OnBetChanged.Add(this, &BetHighlighter::FollowBet);
}

void BetHighlighter::WhenDisabled() {
    BetManager::OnBetChanged.RemoveAll(this);
    // Bet changes go unheard from here on, so the cell must not stay lit.
    if (image) image->Tint = offColor;
}

void BetHighlighter::FollowBet(int betIndex, int /*betValue*/) {
    image->Tint = betIndex == index ? onColor : offColor;
}

}  // namespace Code::Game::Gambles
