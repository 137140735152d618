/*
 * Plays the slot machine and video poker through their managers and follows the money. A manager
 * takes the bet from the purse, its gamble produces a combination, and the combination manager
 * looks up the prize in the column of the current bet. The fixture builds rigged reels, decks and
 * prize tables, so that the outcome of a round is known in advance. The purse is reached through
 * static calls, so a test has to give money before it bets.
 */
#include "engine/ui/Image.h"
#include "game/minigames/framework/BetManager.h"
#include "game/minigames/framework/Currency.h"
#include "game/minigames/poker/Card.h"
#include "game/minigames/poker/CardCombinationManager.h"
#include "game/minigames/poker/CardTable.h"
#include "game/minigames/poker/Deck.h"
#include "game/minigames/poker/InteractableCard.h"
#include "game/minigames/poker/VideoPockerManager.h"
#include "game/minigames/poker/Videopoker.h"
#include "game/minigames/slots/ReelMachine.h"
#include "game/minigames/slots/ReelRotation.h"
#include "game/minigames/slots/Slot.h"
#include "game/minigames/slots/SlotCombinationManager.h"
#include "game/minigames/slots/SlotMachineManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "support/EngineTest.h"

namespace Code::Game::Gambles {
namespace {

using namespace Engine;
using namespace Pocker;
using namespace Pocker::Cards;
using namespace SlotMachine;
using ::Game::Character::PlayerInfoManager;

class Casino : public Testing::EngineTest {
protected:
    // The ladder's member initializer runs before this body, so it already exists here. The order
    // of the bets is also the order of the prize columns.
    Casino() { ladder->bets = {10, 50, 100, 500}; }

    // The purse is spawned on the first call only; later calls just replace the amount.
    void GiveMoney(int money) {
        if (!purse) purse = Spawn<PlayerInfoManager>();
        PlayerInfoManager::SetMoney(money);
    }

    SlotCombination Line(std::initializer_list<int> ids) {
        SlotCombination line;
        for (const int id : ids) line.slots.push_back(Spawn<Slot>([id](Slot& slot) { slot.id = id; }));
        return line;
    }

    /// One reel that always lands on the symbol 60, three seconds after the spin.
    Ref<UiSlotMachine> RiggedMachine() {
        const auto machine = Spawn<UiSlotMachine>();
        machine->reels = {Spawn<ReelRotation>()};
        machine->slots = Line({60}).slots;
        machine->timeToStopRotation = 3;
        return machine;
    }

    // Only the rank is set, so the cards share the default suit and any five of them count as a
    // flush. The image and the two child objects are what an InteractableCard needs to show its
    // back and its held mark.
    std::vector<Ref<Card>> Hearts(std::initializer_list<int> ranks) {
        std::vector<Ref<Card>> cards;
        for (const int rank : ranks) {
            SceneObject& object = cards.emplace_back(Spawn<Card>())->Object();
            cards.back()->SetRank(rank);
            object.AddComponent<Gui::Image>();
            const auto marks = object.AddComponent<InteractableCard>();
            marks->backside = object.AddChild("Back");
            marks->selected = object.AddChild("Held");
        }
        return cards;
    }

    // The table has a single row, so any other hand finds no prize. Its four prizes belong to the
    // bets 10, 50, 100 and 500: a bet of 50 would pay 300.
    Ref<CardCombinationManager> TableThatPaysOnly(VideopokerCombination name) {
        const auto table = Spawn<CardCombinationManager>();
        table->betManager = ladder;
        auto& row = table->winCombinations.emplace_back();
        row.prizes = {60, 300, 600, 3000};
        row.cardCombination.SetCombinationName(name);
        return table;
    }

    // The manager needs its UI object and its gamble before StartMiniGame, so the order of these
    // lines matters.
    template <class Manager>
    Ref<Manager> Open(Ref<Gamble> gamble) {
        const auto manager = Spawn<Manager>();
        manager->MinigameUi = manager->Object();
        manager->gamble = gamble;
        manager->StartMiniGame();
        return manager;
    }

    Ref<BetManager> ladder = Spawn<BetManager>();
    Ref<PlayerInfoManager> purse;
};

// A line equals another if each symbol of the other occurs in it, however often. This is not
// symmetric: 1-1-7 contains the only symbol of 7-7-7, but 7-7-7 lacks the 1.
TEST_F(Casino, SymbolsMatchByWhichOccurNotHowOften) {
    const SlotCombination mixed = Line({1, 1, 7});
    EXPECT_TRUE(mixed.Equals(Line({7, 7, 7})));
    EXPECT_TRUE(mixed.Equals(Line({7, 1, 1})));
    EXPECT_FALSE(mixed.Equals(Line({1, 2, 7})));
    EXPECT_FALSE(Line({7, 7, 7}).Equals(mixed));
    EXPECT_FALSE(mixed.Equals(CardCombination()));
}

TEST_F(Casino, StopGivesOnlyAPendingResult) {
    const auto machine = RiggedMachine();
    int results = 0;
    Gamble::OnGambleCombinationDefined.Add([&results] { ++results; });

    // Nothing has been spun yet, so there is no result to give.
    machine->StopSpinning();
    EXPECT_EQ(results, 0);

    machine->StartGambling();
    RunSeconds(1);
    // Stopping after one of the three seconds gives the result early and puts the reel on 60
    // degrees. Neither the second stop nor the end of the original three seconds may count it
    // again.
    machine->StopSpinning();
    EXPECT_NEAR(machine->reels[0]->Object().LocalEuler().x, 60.0f, 0.01f);
    machine->StopSpinning();
    RunSeconds(3);
    EXPECT_EQ(results, 1);

    // Leaving drops the spin.
    machine->StartGambling();
    machine->Object().SetActive(false);
    machine->Object().SetActive(true);
    machine->StopSpinning();
    EXPECT_EQ(results, 1);

    // The result does not wait for the reel.
    machine->StartGambling();
    RunSeconds(3.1f);
    EXPECT_TRUE(machine->reels[0]->IsRotating());
    // The timer and this stop may give only one result between them, so the count goes from 1 to
    // 2.
    machine->StopSpinning();
    EXPECT_EQ(results, 2);
}

TEST_F(Casino, BetsStepThroughWhatThePlayerCanAfford) {
    GiveMoney(120);
    EXPECT_EQ(ladder->GetMaxBetValue(), 100);
    // With 120 the bets up to 100 are affordable. The first step gives the lowest bet, and after
    // 100 the ladder skips 500 and starts again at 10.
    for (const int expected : {10, 50, 100, 10}) {
        ladder->SetCurrentBetByValue(ladder->GetNextBetValue());
        EXPECT_EQ(ladder->GetCurrentBetValue(), expected);
    }
    // The purse is below the lowest bet, and 0 stands for no possible bet.
    GiveMoney(5);
    EXPECT_EQ(ladder->GetNextBetValue(), 0);
    EXPECT_EQ(ladder->GetMaxBetValue(), 0);
}

TEST_F(Casino, ASpinTakesTheBetAndPaysItsColumnOnce) {
    GiveMoney(50);
    const auto table = Spawn<SlotCombinationManager>();
    table->betManager = ladder;
    table->winCombinations = {{{{4, 20, 40, 200}}, Line({60})}};
    const auto manager = Open<SlotMachineManager>(RiggedMachine());
    // 50 is the second bet of the ladder, so a win pays the second prize, 20.
    ladder->SetCurrentBetByValue(50);

    manager->MakeAMove();
    // The bet is taken when the move starts, before the reel has landed.
    EXPECT_EQ(Currency::GetValue(), 0);
    RunSeconds(4);
    EXPECT_EQ(Currency::GetValue(), 20);

    // The 20 that were won do not cover the bet of 50, so the move ends the game and the purse
    // stays as it is.
    manager->MakeAMove();
    RunSeconds(4);
    EXPECT_TRUE(WasLogged("Game Over!"));
    EXPECT_EQ(Currency::GetValue(), 20);
}

TEST_F(Casino, PokerKeepsHeldCardsAndSettlesOnlyTheDraw) {
    GiveMoney(100);
    TableThatPaysOnly(VideopokerCombination::Flush);
    const auto cards = Spawn<CardTable>()->cards = Hearts({2, 2, 2, 2, 2});
    const auto poker = SceneObject::CreateTemplate("Poker")->AddComponent<Videopoker>();
    poker->deck = MakeAsset<Deck>();
    poker->deck->cards = Hearts({2, 3, 4, 5, 7, 8, 9, 10, 12, 13});  // Any five make a plain flush.
    const auto manager = Open<VideoPockerManager>(poker);
    ladder->SetCurrentBetByValue(10);

    // The first move deals and takes the bet: 100 - 10 = 90. The dealt hand is a flush already,
    // but it is not paid.
    manager->MakeAMove();
    RunSeconds(1.1f);
    EXPECT_EQ(manager->GetCurrentGambleState(), GambleState::Pause);
    EXPECT_EQ(Currency::GetValue(), 90);

    const int held = cards[0]->rank;
    const int discarded = cards[1]->rank;
    cards[0]->GetComponent<InteractableCard>()->SetSelected();
    // The second move exchanges the cards that are not held. It takes no further bet and pays the
    // flush: 90 + 60 = 150.
    manager->MakeAMove();
    RunSeconds(1.1f);
    EXPECT_EQ(cards[0]->rank, held);
    // Each rank occurs once in the deck, so a different rank shows that the discarded card was not
    // dealt again.
    EXPECT_NE(cards[1]->rank, discarded);
    EXPECT_EQ(Currency::GetValue(), 150);
}

TEST_F(Casino, AHandWithoutARowKeepsItsNameAndPaysNothing) {
    GiveMoney(100);
    ladder->SetCurrentBetByValue(10);
    const auto table = TableThatPaysOnly(VideopokerCombination::Flush);
    // The ace counts as 14 and not as 1, so this hand is a flush and no straight flush.
    CardCombination flush(Hearts({2, 3, 4, 5, 14}));
    CardCombination run(Hearts({2, 3, 4, 5, 6}));

    EXPECT_TRUE(table->CheckCombination(flush));
    EXPECT_EQ(table->CurrentPrize(), 60);
    EXPECT_TRUE(table->CheckCombination(run));
    EXPECT_EQ(run.GetCombinationName(), VideopokerCombination::StraightFlush);
    // The prize must fall to 0 for a named hand without a row, and not keep the 60 of the hand
    // before.
    EXPECT_EQ(table->CurrentPrize(), 0);
}

TEST_F(Casino, APrizeNeverEmptiesAFullPurse) {
    GiveMoney(PlayerInfoManager::MoneyMaxValue);
    // The sum passes the maximum and has to stop there.
    Currency::AddValue(1'000'000);
    EXPECT_EQ(Currency::GetValue(), PlayerInfoManager::MoneyMaxValue);
}

}  // namespace
}  // namespace Code::Game::Gambles
