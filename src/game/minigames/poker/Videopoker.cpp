/*
 * Deals and draws by copying faces from a shuffled deck onto the table's own cards. Both moves end
 * in the same timed wait, which turns the cards up and reports the combination. A draw relies on
 * the deck and the card order that the deal left behind.
 */
#include "game/minigames/poker/Videopoker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "game/minigames/poker/Card.h"
#include "game/minigames/poker/CardCombinationsContainer.h"
#include "game/minigames/poker/CardTable.h"
#include "game/minigames/poker/Deck.h"
#include "game/minigames/poker/InteractableCard.h"

namespace Code::Game::Gambles::Pocker {

using namespace Engine;

using Cards::Card;
using Cards::InteractableCard;

namespace {

constexpr float FaceDownTime = 1.0f;  ///< Real seconds.

void LayFaceDown(Ref<Card> place, Ref<Card> card) {
    // Also blocks the hold toggle until the card is turned up again.
    place->GetComponent<InteractableCard>()->SetBacksideActive(true);
    place->SetRank(card->GetRank());
    place->SetSuit(card->GetSuits());
    place->GetComponent<Gui::Image>()->Sprite = card->GetComponent<Gui::Image>()->Sprite;
}

}  // namespace

void Videopoker::WhenStarted() {
    // A hand that was dealt before the start must not be shuffled away.
    if (cards.empty()) CardsShuffle();
}

void Videopoker::StartGambling() {
    CardsShuffle();
    StartRoutine(WaitForResults());
}

void Videopoker::ContinueGambling() {
    for (int i = 0; i < HandSize; ++i) {
        const bool held = cards.at(i)->GetComponent<InteractableCard>()->IsSelected();
        // The deal took entries 0 to HandSize - 1, so with a hand of five, place 2 draws entry 7
        // and no dealt card comes back.
        if (!held) LayFaceDown(cards[i], randomCards.at(HandSize + i));
    }
    std::ranges::stable_sort(cards, [](const Ref<Card>& a, const Ref<Card>& b) { return a->CompareTo(b) < 0; });
    StartRoutine(WaitForResults());
}

void Videopoker::CardsShuffle() {
    randomCards = deck->GetCards();
    // Fisher-Yates shuffle: each entry from the end swaps with one at or before it, so Range has
    // to exclude its upper bound.
    for (int last = SizeOf(randomCards) - 1; last > 0; --last) {
        std::swap(randomCards[last], randomCards[Random::Range(0, last + 1)]);
    }

    // Fetched anew, because the last draw left this list sorted.
    cards = CardTable::GetInstance()->GetCards();
    for (int i = 0; i < HandSize; ++i) {
        cards.at(i)->GetComponent<InteractableCard>()->SetSelected(false);
        LayFaceDown(cards[i], randomCards.at(i));
    }
}

Routine Videopoker::WaitForResults() {
    co_await RealSeconds(FaceDownTime);
    for (const auto& card : cards) card->GetComponent<InteractableCard>()->SetBacksideActive(false);
    CheckResult();
}

void Videopoker::CheckResult() {
    combination = Cards::CardCombination(cards);
    DefineCombination(combination);
}

}  // namespace Code::Game::Gambles::Pocker
