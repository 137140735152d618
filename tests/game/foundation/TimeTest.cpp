/*
 * Checks the time rules of the game against a clock that the tests set and advance themselves.
 * Cooldowns and day changes are computed from file times, periods from named stamps, and active
 * days from what an earlier Database session saved. The stamp test needs both a DataMaster, which
 * writes the stamps, and a DateMaster, which measures from them.
 */
#include "engine/storage/Preferences.h"
#include "engine/system/DateTime.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/save/Database.h"
#include "game/foundation/time/DataMaster.h"
#include "game/foundation/time/DateMaster.h"
#include "game/foundation/time/TimeManager.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Time = Testing::EngineTest;

TEST_F(Time, CooldownsEndOnTheSecondAndDaysChangeAtMidnight) {
    // One minute before midnight, so that a single minute is enough to reach another day.
    WallClock::Set(DateTime(2025, 3, 1, 23, 59, 0));
    const auto secondsAgo = [](int seconds) {
        return (WallClock::Now() - TimeSpan::FromSeconds(seconds)).ToFileTime();
    };
    // A cooldown is over in the very second it ends: 10 seconds after the stamp a period of 10 is
    // done, while one of 11 still runs.
    EXPECT_FALSE(TimeManager::OnCoolDown(secondsAgo(10), 10));
    EXPECT_TRUE(TimeManager::OnCoolDown(secondsAgo(10), 11));
    // The stamp is 9.5 seconds old, and the half second that is left counts as 0 in whole seconds.
    EXPECT_EQ(TimeManager::RemainingCooldawn(secondsAgo(10) + TimeSpan::TicksPerSecond / 2, 10), 0);
    // An expired cooldown goes below zero: 10 - 15 = -5.
    EXPECT_EQ(TimeManager::RemainingCooldawn(secondsAgo(15), 10), -5);

    const std::int64_t lastMinute = WallClock::Now().ToFileTime();
    EXPECT_FALSE(TimeManager::AnotherDay(lastMinute));
    WallClock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(TimeManager::AnotherDay(lastMinute));

    // The first question sets the start date itself, so it answers 0 and leaves the key behind.
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 0);
    EXPECT_TRUE(BaseProfile::HasKey("RetentionDateOfTheFirstGame"));
    WallClock::Advance(TimeSpan::FromHours(30.5));
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 30);
}

TEST_F(Time, StampsGiveWhatIsLeftOfAPeriodAndAreForgottenByTheReset) {
    const DateTime now(2025, 6, 1, 12, 0, 0);
    const auto stamps = Spawn<DataMaster>();
    stamps->Stamp("Shop", now - TimeSpan::FromMinutes(10));
    stamps->Stamp("Bar", now - TimeSpan::FromHours(2));
    const auto clock = Spawn<DateMaster>([&](DateMaster& master) { master.DateTimeNow = now; });

    EXPECT_EQ(clock->GetBalance("Shop", "01:00:00"), TimeSpan::FromMinutes(50));
    // Two hours have used up the one-hour period, and the balance stops at zero. A name without a
    // stamp gives no value instead, so callers can tell the two apart.
    EXPECT_EQ(clock->GetBalance("Bar", "01:00:00"), TimeSpan{});
    EXPECT_FALSE(clock->GetBalance("Unstamped", "01:00:00"));
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::string>("Unstamped"), "");
    EXPECT_ANY_THROW(clock->GetBalance("Shop", "an hour"));

    // The clock keeps real time while the game stands.
    RunSeconds(2);
    // Ten minutes are 600 seconds, and the two just run make 602.
    EXPECT_NEAR(clock->GetDifferenceTime("Shop")->TotalSeconds(), 602, 0.1);

    DataMaster::DeleteAllPropertys();
    EXPECT_FALSE(BaseProfile::HasKey("Shop"));
    EXPECT_FALSE(BaseProfile::ResolveArray<std::string>("SavedPropertyArray"));
}

TEST_F(Time, TheDatabaseKnowsItsFirstSessionAndCountsDays) {
    WallClock::Set(DateTime(2025, 1, 1, 8, 0, 0));
    // Plays one session. The flags are read before the save, and the database is destroyed at once
    // so that the next call has to load from storage.
    const auto open = [this] {
        const auto database = Spawn<Database>();
        const bool first = database->isFirstSession;
        const int days = database->dayActive;
        database->SetDiamond(5);
        database->SaveData();
        DestroyNow(database->Object());
        return std::pair(first, days);
    };
    EXPECT_EQ(open(), std::pair(true, 0));
    WallClock::Advance(TimeSpan::FromHours(50));
    // 50 hours are two full days and two hours, which count as 2.
    EXPECT_EQ(open(), std::pair(false, 2));
    // Each session adds 5 diamonds to the saved number, hence 10 after two.
    EXPECT_TRUE(Preferences::GetString("DATABASE").starts_with(R"({"level":0,"diamond":10,)"));

    Preferences::SetString("DATE_INITIALIZED", "yesterday");
    ExpectError("no date");
    Spawn<Database>();
}

}  // namespace
