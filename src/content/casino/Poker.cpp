/*
 * Builds video poker on a closed screen and returns its manager as the table. AddPoker lays out
 * five card places, fills the pay table from the payouts, and joins both to the screen's bets and
 * controls. The deck and the cell for a hand's name are templates, made at the first call and
 * shared by later ones. The cards in the deck carry suit and rank, while the places on the table
 * start face down without either.
 */
#include "content/casino/Games.h"
#include "content/casino/Pictures.h"
#include "content/casino/TableScreen.h"
#include "game/minigames/poker/BetInterfaceVideoPoker.h"
#include "game/minigames/poker/CardCombinationManager.h"
#include "game/minigames/poker/CardCombinationsContainer.h"
#include "game/minigames/poker/CardTable.h"
#include "game/minigames/poker/Deck.h"
#include "game/minigames/poker/InteractableCard.h"
#include "game/minigames/poker/VideoPockerManager.h"
#include "game/minigames/poker/Videopoker.h"

namespace Content::Casino {

using namespace Engine;
using namespace Code::Game::Gambles::Pocker;
using namespace Cards;
namespace At = Ui::At;

namespace {

using enum VideopokerCombination;
/// Times the stake. Even the best play gets back a little less than it bets.
constexpr std::pair<VideopokerCombination, int> Payouts[] = {
    {RoyalFlush, 250}, {StraightFlush, 50}, {FourOfAKind, 25}, {FullHouse, 8},     {Flush, 5},
    {Straight, 4},     {ThreeOfAKind, 3},   {TwoPairs, 2},     {JacksOrBetter, 1},
};

// The text repeats what Payouts says, a factor of 1 for jacks or better, so the two must change
// together.
constexpr const char* Rules =
    "Choose a bet and deal five cards. Pick the cards to hold, then draw: the others are replaced, once.\n\n"
    "A pair of jacks or better returns the stake, and better hands pay more. The ace is always high.";

Ref<Videopoker> MakeDealer() {
    const auto dealer = SceneObject::CreateTemplate("Video poker")->AddComponent<Videopoker>();
    dealer->deck = MakeAsset<Deck>("Deck");
    for (const Suits suit : {Suits::Hearts, Suits::Diamonds, Suits::Clubs, Suits::Spades}) {
        // Ranks run from 2 up to the ace, the highest, so four suits of 13 make 52 cards. Each
        // template's picture is painted from the same suit and rank that it carries, so what is
        // shown and what is scored agree.
        for (int rank = 2; rank <= Card::Ace; ++rank) {
            const auto card = SceneObject::CreateTemplate("Card")->AddComponent<Card>();
            card->suit = suit;
            card->rank = rank;
            card->Object().AddComponent<Gui::Image>()->Sprite = CardFace(suit, rank);
            dealer->deck->cards.push_back(card);
        }
    }
    return dealer;
}

Ref<SceneObject> MakeNameCell() {
    const auto cell = Ui::Frame(SceneObject::CreateTemplate("Hand")).Size(250, 60);
    Ui::Label(cell, "", {28, true}).Stretch().Aligned(At::Left);
    return cell;
}

// Makes one place in the row: the picture, a card back stretched over it, and a hidden mark for a
// held card. The HELD tag is a child of the mark, so both appear and vanish together. The Card
// component is returned for the table's list.
Ref<Card> AddPlace(Ui::Parent row, int number) {
    const auto face = Ui::Picture(row, CardBack(), {180, 252}).Named(fmt::format("Card {}", number));
    face->TakesPointer = true;
    const auto place = face.Add<InteractableCard>();
    place->backside = Ui::Picture(face, CardBack()).Stretch();
    // The negative margin lets the border stand 5 units outside the card on every side.
    const auto mark = Ui::Border(face).Stretch(Ui::Margins::All(-5)).Hidden();
    const auto tag = Ui::Plate(mark, Ui::Palette::Accent, 12).Place(At::Bottom, {0, -60}, {140, 50});
    Ui::Label(tag, "HELD", {28, true, Ui::Palette::Ink}).Stretch();
    place->selected = mark;
    face.Add<Gui::Button>()->Clicked.Bind([place] { place->SetSelected(); });
    return face.Add<Card>();
}

}  // namespace

Table AddPoker(Ui::Parent screens) {
    const TableScreen screen(screens, "Video Poker", {20, 100, 250, 1000});
    const auto row = Ui::Row(screen.Felt, 16).Aligned(At::Centre);
    const auto table = row.Add<CardTable>();
    // The numbers from 1 serve only to name the objects; the list keeps the cards in the order of
    // the row.
    for (int number = 1; number <= HandSize; ++number) table->cards.push_back(AddPlace(row, number));

    const auto payTable = screen.Logic->AddComponent<CardCombinationManager>();
    payTable->betManager = screen.Bets;
    for (const auto& [hand, factor] : Payouts) {
        auto& line = payTable->winCombinations.emplace_back();
        line.cardCombination.combinationName = hand;
        // The factor multiplies the stake: a full house at 8 turns a bet of 20 into 160, and jacks
        // or better at 1 just gives the 20 back.
        line.prizes = screen.Prizes(factor);
    }
    const auto view = screen.Logic->AddComponent<Code::Game::Gambles::BetInterfaceVideoPoker>();
    view->combinationManager = payTable;
    // Being static, the cell is made once and must outlive the scene that first asked for it, as
    // the city and the games room both build this game.
    static const Ref<SceneObject> nameCell = MakeNameCell();
    screen.AddPayTable(*view, nameCell);

    const auto manager = screen.Logic->AddComponent<VideoPockerManager>();
    // The 52 cards are likewise painted and assembled once, not for each table.
    static const Ref<Videopoker> dealer = MakeDealer();
    manager->gamble = dealer;
    screen.AddControls(manager, "Deal / Draw", "Bet, deal, pick the cards to hold, then draw", Rules);
    return manager;
}

}  // namespace Content::Casino
