/*
 * Plays the slot machine and the poker table through their on-screen controls and checks that the
 * purse changes by what the pay table promises for the symbols or cards shown. The free functions
 * work out that prize from the scene, apart from the game's own payout. In the city tests Arrive
 * comes before SitDownAt, as it starts the city and sets the purse. The last test uses neither and
 * launches the games room scene instead.
 */
#include "content/casino/Casino.h"
#include "content/casino/Pictures.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/minigames/poker/CardCombinationManager.h"
#include "game/minigames/poker/CardCombinationsContainer.h"
#include "game/minigames/poker/CardTable.h"
#include "game/minigames/slots/Slot.h"
#include "game/minigames/slots/SlotCombinationManager.h"
#include "game/minigames/slots/UiReelRotation.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using namespace Code::Game::Gambles::Pocker;
using namespace Code::Game::Gambles::SlotMachine;
using Content::CasinoGame;
using Tools::HeroPilot;
using Purse = Game::Character::PlayerInfoManager;
using Landing = std::vector<Ref<Sprite>>;

/// The symbols in the reels' windows.
Landing ShownSymbols() {
    Landing shown;
    for (const auto& reel : FindAllInScenes<UiReelRotation>()) {
        for (const auto& image : reel->scrollingPanel->GetComponentsInChildren<Gui::Image>()) {
            const Vec2 offset = Tools::Pilot::MiddleOf(image->Object()) - Tools::Pilot::MiddleOf(reel->Object());
            // A symbol counts only when its middle is level with the reel's, within 1 unit, so a
            // reel resting between two symbols adds none.
            if (std::abs(offset.y) < 1) shown.push_back(image->Sprite);
        }
    }
    return shown;
}

/// What a player reads off the pay table for these symbols.
int SlotPrize(const Landing& landing, int column) {
    for (const auto& row : SlotCombinationManager::Instance()->winCombinations) {
        Landing line;
        for (const auto& slot : row.slotCombination.slots) line.push_back(slot->GetComponent<Gui::Image>()->Sprite);
        // Only membership is compared, not order or repeats, and the first matching row wins. An
        // empty landing would match the first row, so the caller asserts three symbols beforehand.
        if (std::ranges::all_of(landing, [&](const auto& symbol) { return Contains(line, symbol); }))
            return row.prizes.at(column);
    }
    return 0;
}

std::vector<Ref<Sprite>> ShownCards() {
    std::vector<Ref<Sprite>> faces;
    for (const auto& card : CardTable::GetInstance()->cards) faces.push_back(card->GetComponent<Gui::Image>()->Sprite);
    return faces;
}

int PokerPrize(int column) {
    // Sorted in a copy, because ShownCards reads the table's cards by their position.
    auto cards = CardTable::GetInstance()->cards;
    std::ranges::sort(cards, {}, [](const auto& card) { return card->rank; });
    Hand hand;
    for (int i = 0; i < HandSize; ++i) {
        hand.Ranks[i] = cards[i]->rank;
        hand.Suits[i] = cards[i]->suit;
    }
    for (const auto& row : CardCombinationManager::Instance()->winCombinations) {
        if (row.cardCombination.combinationName == CardCombinationsContainer::NameOf(hand))
            return row.prizes.at(column);
    }
    return 0;
}

class PlayMinigames : public Testing::PlayTest {
protected:
    void Arrive(int money) {
        StartInCity();
        Purse::SetMoney(money);
        const Pose spot = Content::CasinoSpot(CasinoGame::Slots);
        // Four units in front of the slots, turned by 180 degrees to face them.
        hero.Place(spot.Position + spot.Rotation * Vec3::Forward * 4, spot.Rotation.Euler().y + 180);
    }

    void SitDownAt(CasinoGame game) {
        hero.WalkTo(Content::CasinoSpot(game).Position);
        PointOf("Gamble");
        Shot("machine");
        Press(Key::G);
        PointOf("Help");
    }

    HeroPilot hero{*this};
};

TEST_F(PlayMinigames, ASpinPaysWhatTheReelsShowOnce) {
    Arrive(5000);
    SitDownAt(CasinoGame::Slots);
    Tap("Stop");
    EXPECT_EQ(Purse::Money(), 5000);
    Tap("Bet 10");
    // The later bet replaces the earlier one: a spin then costs 50, not 60. Its prizes stand in
    // column 1, those of the 10 bet in column 0.
    Tap("Bet 50");

    int wins = 0;
    int losses = 0;
    // Spins are random, so it plays on until it has seen two wins and two losses, for 60 spins at
    // most.
    for (int spin = 0; spin < 60 && (wins < 2 || losses < 2); ++spin) {
        const int before = Purse::Money();
        Tap("Spin");
        EXPECT_EQ(Purse::Money(), before - 50);
        EXPECT_FALSE(FindWidget("Back"));
        // The first spin runs out by itself and the later ones are stopped by hand; both must
        // settle alike.
        if (spin > 0) Tap("Stop");
        Pass(3.5f);

        ASSERT_EQ(SizeOf(ShownSymbols()), 3);
        const int prize = SlotPrize(ShownSymbols(), 1);
        EXPECT_EQ(Purse::Money(), before - 50 + prize);
        EXPECT_TRUE(Sees(prize > 0 ? fmt::format("You win {} money!", prize) : "No luck"));
        // The conditional picks the counter itself, so the right one goes up, and a picture is
        // taken only at the first win and the first loss.
        if (++(prize > 0 ? wins : losses) == 1) Shot(prize > 0 ? "win" : "loss");
    }
    EXPECT_GE(wins, 2);

    double returned = 0;
    const auto symbol = [](int index) {
        return Content::Casino::SymbolSprite(static_cast<Content::Casino::Symbol>(index % 6));
    };
    // Counts through all 6 * 6 * 6 landings as base-6 digits: landing 100 gives symbols 4, 4 and
    // 2.
    for (int landing = 0; landing < 216; ++landing)
        returned += SlotPrize({symbol(landing), symbol(landing / 6), symbol(landing / 36)}, 0);
    // With each landing equally likely and a stake of 10, between 91% and 99% of the 2160 staked
    // must come back.
    EXPECT_NEAR(returned / (216 * 10), 0.95, 0.04);
}

TEST_F(PlayMinigames, PokerKeepsHeldCardsAndSettlesAloneAfterAVisitToTheSlots) {
    Arrive(5000);
    SitDownAt(CasinoGame::Slots);
    Tap("Bet max");
    Tap("Spin");
    Tap("Stop");
    Tap("Back");
    SitDownAt(CasinoGame::Poker);
    Tap("Help");
    Shot("help");
    Tap("Close");
    Tap("Bet 20");

    bool won = false;
    for (int round = 0; round < 40 && !won; ++round) {
        // Read afresh each round, so whatever the slots paid or cost does not matter here.
        const int before = Purse::Money();
        Tap("Deal / Draw");
        Pass(1.2f);
        const auto dealt = ShownCards();
        Tap("Card 1");
        Tap("Card 4");
        if (round == 0) Shot("held");
        EXPECT_EQ(Purse::Money(), before - 20);

        Tap("Deal / Draw");
        Pass(1.2f);
        // Cards 1 and 4 are held and must keep their faces; the other three must each change.
        for (int i = 0; i < HandSize; ++i) EXPECT_EQ(ShownCards()[i] == dealt[i], i == 0 || i == 3);
        // The draw takes no second stake, and the prize arrives without a further tap.
        EXPECT_EQ(Purse::Money(), before - 20 + PokerPrize(0));
        won = PokerPrize(0) > 0;
    }
    EXPECT_TRUE(won);
    Shot("win");
}

TEST_F(PlayMinigames, APoorPlayerCannotBetAndLeavingGivesTheControlsBack) {
    Arrive(5);
    const Vec3 outside = HeroPilot::Position();
    SitDownAt(CasinoGame::Slots);
    const Vec3 seat = HeroPilot::Position();
    for (const char* button : {"Next bet", "Bet max", "Spin"}) Tap(button);
    // While he is seated, none of these keys may move him or touch his money.
    for (const Key key : {Key::Escape, Key::P, Key::M, Key::Tab, Key::G, Key::S}) Press(key, 0.5f);
    EXPECT_EQ(Purse::Money(), 5);
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), seat), 0.05f);

    Tap("Back");
    Tap("Gamble");
    Tap("Back");
    EXPECT_EQ(Time::Scale(), 1);
    hero.WalkTo(outside);
    EXPECT_FALSE(FindWidget("Gamble"));
}

TEST_F(PlayMinigames, TheMenuStartsTheGameThatItHasSnappedTo) {
    Launch(Content::GamesRoomSceneName);
    Purse::SetMoney(1000);
    Pass(1);
    Shot("menu");
    Tap("Play");
    Tap("Bet 10");
    Tap("Spin");
    EXPECT_EQ(Purse::Money(), 990);
    Tap("Back");
    Tap("Play");
    Shot("drums");
    Tap("Back");

    const Vec2 middle = PointOf("Selector");
    // Drags left by half the selector's x; the pause after it lets the selector settle before Play
    // is tapped.
    Drag(middle, middle - Vec2(middle.x / 2, 0), 1);
    Pass(2);
    Tap("Play");
    EXPECT_TRUE(FindWidget("Deal / Draw"));
}

}  // namespace
