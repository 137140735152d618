/*
 * Plays an egg hunt over three starts of the game and checks that the eggs taken stay taken and
 * that the money comes once. Eggs() lists the pieces still in the scenes, so progress shows as
 * that list shrinking from six to five to none. Fetch() sets the hero down before a place and
 * walks him through it. The last start takes nothing and just reads what the two earlier runs
 * left.
 */
#include "engine/core/Time.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::CollectionPickUpsManager;
using Game::PickUps::CollectionPickup;

class PlayCollecting : public Testing::PlayTest {
protected:
    static std::vector<Vec3> Eggs() {
        std::vector<Vec3> places;
        for (const auto& piece : FindAllInScenes<CollectionPickup>()) {
            if (piece->CollectionType == CollectionPickUpsManager::CollectionTypes::Gildegg)
                places.push_back(piece->Object().Position());
        }
        return places;
    }

    void Fetch(Vec3 place) {
        hero.Place(place + Vec3::Back * 4);
        Shot("found");
        Press(Key::W, 1.2f);
    }

    Tools::HeroPilot hero{*this};
};

TEST_F(PlayCollecting, ASetFoundOverSeveralRunsPaysItsAchievementOnce) {
    InEarlierRun([&] {
        StartInCity();
        ASSERT_EQ(Eggs().size(), 6u);
        Fetch(Eggs().front());
        EXPECT_EQ(Eggs().size(), 5u);
    });
    InEarlierRun([&] {
        StartInCity();
        ASSERT_EQ(Eggs().size(), 5u);
        // The list is built once, before the first step, so taking an egg does not disturb the
        // loop.
        for (const Vec3 egg : Eggs()) Fetch(egg);
        EXPECT_TRUE(Sees("Nest Egg"));
        Shot("achievement");
        Press(Key::Enter);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(PlayerInfoManager::Money(), 2500 + 6 * 2000);
    });
    StartInCity();
    Pass(1);
    EXPECT_TRUE(Eggs().empty());
    // Still 14500, as at the end of the run before: loading a finished set must not pay again.
    EXPECT_EQ(PlayerInfoManager::Money(), 2500 + 6 * 2000);
    Tap("Pause");
    Tap("Achievements");
    Pass(0.5f);
    Shot("list");
    EXPECT_TRUE(Sees("PUBLIC ENEMY"));
}

}  // namespace
