/*
 * Answers questions about cooldowns and days from the wall clock, and keeps the date of the first
 * game in the profile with a copy in memory. Both cooldown methods rest on TicksLeft. Saving a
 * date drops the copy, so the next read loads it again.
 */
#include "game/foundation/time/TimeManager.h"

#include "game/foundation/save/BaseProfile.h"

using namespace Engine;

namespace {

constexpr const char* FirstGameKey = "RetentionDateOfTheFirstGame";

std::int64_t TicksLeft(std::int64_t cdStartTime, std::int64_t cooldown) {
    // The cooldown is turned from seconds into ticks first. Started 100 seconds ago with a
    // cooldown of 160, it has 60 seconds left; once it is over, the result is zero or negative.
    return cdStartTime + cooldown * TimeSpan::TicksPerSecond - WallClock::Now().ToFileTime();
}

}  // namespace

bool TimeManager::OnCoolDown(std::int64_t cdStartTime, std::int64_t cooldown) {
    return TicksLeft(cdStartTime, cooldown) > 0;
}

int TimeManager::RemainingCooldawn(std::int64_t cdStartTime, std::int64_t cooldown) {
    // Fractions are cut off: with 0.4 seconds left this gives 0 while OnCoolDown is still true.
    // After the end it can be negative.
    return Math::TruncateToInt(TimeSpan::FromTicks(TicksLeft(cdStartTime, cooldown)).TotalSeconds());
}

bool TimeManager::AnotherDay(std::int64_t cdStartTime) {
    // Compares calendar days, not hours: from 23:59 to 00:01 counts as another day.
    return WallClock::Now().DayNumber() > DateTime::FromFileTime(cdStartTime).DayNumber();
}

int TimeManager::GetHoursFromFirstGame() {
    const DateTime first = GetDateOfTheFirstGame();
    return Math::TruncateToInt((WallClock::Now() - first).TotalHours());
}

DateTime TimeManager::GetDateOfTheFirstGame() {
    // While the key is missing the copy is not trusted, and the date is resolved anew on each
    // call, with the present as the default.
    if (!dateTimeOfTheFirstGameLoaded || !BaseProfile::HasKey(FirstGameKey)) {
        dateTimeOfTheFirstGame = LoadDateOfTheFirstGame();
        dateTimeOfTheFirstGameLoaded = true;
    }
    return dateTimeOfTheFirstGame;
}

void TimeManager::SaveDateOfTheFirstGame(const DateTime& date) {
    BaseProfile::StoreValue(date, FirstGameKey);
    dateTimeOfTheFirstGameLoaded = false;
}

DateTime TimeManager::LoadDateOfTheFirstGame() {
    return BaseProfile::ResolveValue(FirstGameKey, WallClock::Now());
}
