/*
 * Checks parsing, printing and arithmetic of dates and spans, and a wall clock that can be set.
 * The fixture puts the process into an invented time zone with summer time, so the results do not
 * depend on the machine's own.
 */
#include "engine/system/DateTime.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

class DateTimeTest : public Testing::EngineTest {
protected:
    // One hour ahead of UTC, and two from the last Sunday of March.
    DateTimeTest() {
        // POSIX counts offsets westward, so -1 means one hour ahead of UTC.
        setenv("TZ", "AAA-1BBB,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the changed variable.
        tzset();
    }
};

TEST_F(DateTimeTest, TextsRoundTripInEveryZone) {
    for (const char* text : {"2024-02-29T23:59:58.1234567+01:00", "2024-07-01T00:30:00.0000000+02:00",
                             "1999-12-31T12:00:00.0000001Z", "0001-01-01T00:00:00.0000000"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToText(), text);
    }
    // 07:00 at five hours behind UTC is 12:00 UTC, and 13:00 in the fixture's winter time.
    EXPECT_EQ(DateTime::Parse("2024-01-01T07:00:00-05:00"), DateTime(2024, 1, 1, 13));
    for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00:00Q", "99999999999-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04").value().ToText(), "-1.02:03:04");
    EXPECT_EQ(TimeSpan::Parse("0:1:30.5"), TimeSpan::FromSeconds(90.5));
    EXPECT_FALSE(TimeSpan::Parse("1:60:00"));
}

TEST_F(DateTimeTest, MidnightAndFileTimesHoldAcrossAChangeOfTheClocks) {
    const DateTime noon(2024, 3, 31, 12);
    EXPECT_EQ(noon.Date().ToText(), "2024-03-31T00:00:00.0000000+01:00");
    // The clocks went forward that morning, so noon comes 11 hours after midnight, not 12.
    EXPECT_EQ(noon - noon.Date(), TimeSpan::FromHours(11));
    EXPECT_EQ(noon.DayOfYear(), 91);
    EXPECT_EQ(DateTime::UnixEpoch().ToFileTime(), 116444736000000000);
    EXPECT_EQ(DateTime::FromFileTime(noon.ToFileTime()).ToText(), noon.ToText());
    // The largest count lies far beyond the calendar and must stop at its last year.
    EXPECT_EQ(DateTime::FromFileTime(INT64_MAX).Year(), 9999);
}

TEST_F(DateTimeTest, ASetClockFollowsRealTimeWhileTheGameIsPaused) {
    WallClock::Set(DateTime(2024, 12, 31, 23, 59, 59));
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(WallClock::Today(), DateTime(2025, 1, 1));
    // One of the two seconds was left of the old year, so one has passed in the new.
    EXPECT_NEAR(WallClock::Now().TimeOfDay().TotalSeconds(), 1, 0.05);
}
