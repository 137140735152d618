#pragma once

#include <vector>

#include "game/minigames/framework/Gamble.h"
#include "game/minigames/poker/CardCombination.h"

namespace Code::Game::Gambles::Pocker::Cards {
class Card;
class Deck;
}  // namespace Code::Game::Gambles::Pocker::Cards

namespace Code::Game::Gambles::Pocker {

/// Five-card draw: deals, and then replaces the cards that are not held.
class Videopoker : public Gamble {
public:
    Engine::Ref<Cards::Deck> deck;

    void StartGambling() override;
    void ContinueGambling() override;

    void WhenStarted() override;

private:
    void CardsShuffle();
    Engine::Routine WaitForResults();
    void CheckResult();

    std::vector<Engine::Ref<Cards::Card>>
        cards;  ///< The table's cards; a draw sorts this list but moves nothing on the screen.
    Cards::CardCombination combination;
    std::vector<Engine::Ref<Cards::Card>> randomCards;  ///< The shuffled deck.
};

}  // namespace Code::Game::Gambles::Pocker
