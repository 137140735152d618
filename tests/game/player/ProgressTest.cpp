/*
 * Checks the player's counters, when they are saved, the level-up arithmetic and the reset. Values
 * are set and read through static calls on PlayerInfoManager, while gains with a bonus, the pause
 * and the full save go through the instance that the fixture spawns anew for each test. Reading
 * the profile key directly tells what has reached storage from what is only in memory.
 */
#include "game/foundation/save/BaseProfile.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/stats/StatsMas.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::Character;

namespace {

class Progress : public Testing::EngineTest {
protected:
    static int StoredMoney() { return BaseProfile::GetValue<int>("MoneyPlayerInfo"); }

    Ref<PlayerInfoManager> counters = Spawn<PlayerInfoManager>();
};

TEST_F(Progress, LargeGainsAreWrittenAtOnceAndTheRestByTheFullSave) {
    PlayerInfoManager::SetMoney(999);
    EXPECT_EQ(StoredMoney(), 0);
    // The step from 999 to 1000 adds only 1 and is still written, so the size of a single step is
    // not what decides. The drop to 400 stays in memory until the pause saves it.
    PlayerInfoManager::SetMoney(1000);
    PlayerInfoManager::SetMoney(400);
    EXPECT_EQ(StoredMoney(), 1000);
    counters->WhenPaused(true);
    EXPECT_EQ(StoredMoney(), 400);
}

TEST_F(Progress, TheVipBonusAppliesAndAFullPurseDoesNotOverflow) {
    PlayerInfoManager::SetVipLevel(3);
    counters->ChangeInfoValue(PlayerInfoType::Money, 100, true);
    EXPECT_EQ(PlayerInfoManager::Money(), 130);
    // 130 plus the largest int does not fit in an int, so the sum has to stop at the cap instead
    // of wrapping round.
    counters->ChangeInfoValue(PlayerInfoType::Money, std::numeric_limits<int>::max(), true);
    EXPECT_EQ(PlayerInfoManager::Money(), PlayerInfoManager::MoneyMaxValue);
}

TEST_F(Progress, OneGrantPassesSeveralLevels) {
    const auto levels = Spawn<Stats::LevelManager>();
    levels->AddExperience(2500);
    // The levels passed use up 2310 of the 2500, which leaves 190 towards the next one.
    EXPECT_EQ(PlayerInfoManager::Level(), 3);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 2);
    EXPECT_EQ(PlayerInfoManager::Experience(), 190);
    EXPECT_EQ(levels->CalculateExpForLvl(50, 1000), 117087);
}

TEST_F(Progress, AResetKeepsTheLifetimeTotalsAndGivesBackEveryGemEverReceived) {
    PlayerInfoManager::SetAllRecievedGems(40);
    PlayerInfoManager::SetGems(3);
    PlayerInfoManager::SetMoney(500);
    PlayerInfoManager::SetLevel(7);
    PlayerInfoManager::SetTotalSpentMoney(300);
    PlayerInfoManager::SetTotalExchangedGems(5);
    counters->SaveAllInfoValues();

    PlayerInfoManager::ClearPlayerInfo();
    // The 3 gems in hand give way to the 40 received in all.
    EXPECT_EQ(PlayerInfoManager::Gems(), 40);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 300);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 40);
    EXPECT_EQ(PlayerInfoManager::TotalExchangedGems(), 0);
}

TEST_F(Progress, ASavedLevelOutsideTheRowReadsItsNearestEnd) {
    // The last index is 1, so level 7 reads 20 and level -3 reads 10, and the bonus of 1 is added
    // to both.
    Stats::StatsMas row{.values = {10, 20}, .SpentPoints = 7, .bonusvalue = 1};
    EXPECT_EQ(row.ActualValue(), 21);
    row.SpentPoints = -3;
    EXPECT_EQ(row.ActualValue(), 11);
}

}  // namespace
