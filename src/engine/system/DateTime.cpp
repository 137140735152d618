/*
 * Does calendar arithmetic on 64-bit counts of 100 ns ticks since 0001-01-01. A date stores its
 * UTC moment and its zone's offset, and the calendar fields are computed from their sum when asked
 * for. Dates are built by AtMoment when the UTC moment is known and by AtReading when only the
 * clock's reading is. Both text parsers use Scanner, whose -1 for a missing number is refused by
 * the range checks. The wall clock adds elapsed real time to a stored date once one has been set.
 */
#include "engine/system/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to the first day of the named year. LastTick is thus the final tick of
// 9999-12-31.
constexpr int DaysBefore1601 = 584'388;
constexpr int DaysBefore1970 = 719'162;
constexpr int DaysBefore10000 = 3'652'059;
constexpr std::int64_t FileTimeEpochTicks = DaysBefore1601 * TimeSpan::TicksPerDay;
constexpr std::int64_t UnixEpochTicks = DaysBefore1970 * TimeSpan::TicksPerDay;
constexpr std::int64_t LastTick = DaysBefore10000 * TimeSpan::TicksPerDay - 1;

/// No span is longer than the calendar, so that sums of spans and dates cannot overflow.
TimeSpan SpanOf(double count, std::int64_t ticksPerUnit) {
    const double limit = static_cast<double>(LastTick);
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Clamped before rounding, because llround has no defined result for a value that does not
    // fit. Infinity ends at the limit, and NaN becomes zero.
    return TimeSpan::FromTicks(std::isnan(ticks) ? 0 : std::llround(std::clamp(ticks, -limit, limit)));
}

TimeSpan LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Cut to whole minutes, the precision in which ToText writes an offset. The offset is looked
    // up for the given moment, so summer time is included.
    return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

chrono::year_month_day CalendarDate(int dayNumber) {
    return chrono::sys_days(chrono::days(dayNumber - DaysBefore1970));
}

std::optional<std::int64_t> DateTicks(int year, int month, int day) {
    // Tested before chrono sees the numbers, since its day and month types hold only small values.
    // The ok() below then refuses dates such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const auto date = chrono::year(year) / month / day;
    if (!date.ok()) {
        return std::nullopt;
    }
    return (chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970) * TimeSpan::TicksPerDay;
}

std::optional<std::int64_t> TimeTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

/// Takes the pieces of a date or a span off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    // Leaves the text alone when the mark does not match, so callers can try one mark after
    // another.
    bool Take(char mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    /// -1 when no digit comes next.
    int Number() {
        // Seven digits admit every day count up to DaysBefore10000 and cannot overflow an int.
        // Further digits stay in the text and make the caller's next step fail.
        constexpr int MostDigits = 7;
        int value = -1;
        for (int digits = 0; digits < MostDigits && AtDigit(); ++digits) {
            // The max turns the initial -1 into 0 at the first digit, so "0" gives 0 and no digits
            // give -1.
            value = std::max(value, 0) * 10 + TakeDigit();
        }
        return value;
    }

    int NumberAfter(char mark) { return Take(mark) ? Number() : -1; }

    /// "h:m", "h:m:s" or "h:m:s.fraction".
    std::optional<std::int64_t> Time() {
        const int hour = Number();
        const int minute = NumberAfter(':');
        // Seconds may be left out, but a colon without digits gives -1, which TimeTicks refuses.
        const int second = Take(':') ? Number() : 0;
        auto ticks = TimeTicks(hour, minute, second);
        if (ticks && Take('.')) {
            // The first digit is worth 1,000,000 ticks, so ".25" adds 2,500,000. After seven
            // digits the place is 0, and the rest are consumed without effect.
            for (std::int64_t place = TimeSpan::TicksPerSecond / 10; AtDigit(); place /= 10) {
                *ticks += TakeDigit() * place;
            }
        }
        return ticks;
    }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    // A view, so the scanned text must outlive the scanner.
    std::string_view rest;
};

struct ClockSetting {
    DateTime Date;
    double RealTime = 0.0;  ///< The engine's real time at which the clock read `Date`.
};

// Empty while the system's clock is followed. Once set it is never emptied again.
std::optional<ClockSetting> clockSetting;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Take('-');
    // A dot before the first colon ends a day count, as in "1.02:03:04"; in "02:03:04.5" it starts
    // a fraction. A missing mark is npos, the largest position, so a text without a dot has no
    // days.
    const bool hasDays = text.find('.') < text.find(':');
    const int days = hasDays ? scanner.Number() : 0;
    if (days < 0 || days > DaysBefore10000 || (hasDays && !scanner.Take('.'))) {
        return std::nullopt;
    }
    const auto time = scanner.Time();
    if (!time || !scanner.AtEnd()) {
        return std::nullopt;
    }
    const TimeSpan span(days * TicksPerDay + *time);
    return negative ? -span : span;
}

std::string TimeSpan::ToText() const {
    // The sign is split off first so that the parts are not negative: minus 30 hours become
    // "-1.06:00:00". Fractions of a second are dropped.
    const TimeSpan length = ticks < 0 ? -*this : *this;
    const std::string days = length.Days() > 0 ? fmt::format("{}.", length.Days()) : "";
    return fmt::format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "", days, length.Hours(), length.Minutes(),
                       length.Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Zone zone) {
    const auto date = DateTicks(year, month, day);
    const auto time = TimeTicks(hour, minute, second);
    if (!date || !time) {
        throw std::invalid_argument(
            fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
    }
    *this = AtReading(*date + *time, zone);
}

// Keeps the moment, and its reading on the zone's clock, within the years 1 to 9999. DayNumber and
// TimeOfDay rely on this, as their divisions round down only for readings that are not negative.
DateTime DateTime::AtMoment(std::int64_t utcTicks, Zone zone) {
    DateTime moment;
    moment.utcTicks = std::clamp<std::int64_t>(utcTicks, 0, LastTick);
    moment.zone = zone;
    if (zone == Zone::Local) {
        moment.offset = LocalOffsetAt(moment.utcTicks);
    }
    // Near either end of the calendar the offset could carry the reading outside, so it is dropped
    // and the reading equals UTC.
    if (moment.ClockTicks() < 0 || moment.ClockTicks() > LastTick) {
        moment.offset = {};
    }
    return moment;
}

// Say the clocks go from +01:00 to +02:00 at 01:00 UTC, and 01:30 is sought. Taken as UTC it gets
// +02:00; the guess, 23:30 UTC on the day before, has +01:00; so the result is 00:30 UTC, which
// reads 01:30.
DateTime DateTime::AtReading(std::int64_t clockTicks, Zone zone) {
    // The offset depends on the moment that is being sought; the second round settles it near a change of the clocks.
    const DateTime guess = AtMoment(clockTicks - AtMoment(clockTicks, zone).offset.Ticks(), zone);
    return AtMoment(clockTicks - guess.offset.Ticks(), zone);
}

DateTime DateTime::FromUtcTicks(std::int64_t ticks) {
    return AtMoment(ticks, Zone::Utc);
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    // The min keeps the addition from overflowing; AtMoment then limits the sum.
    return AtMoment(std::min(fileTime, LastTick) + FileTimeEpochTicks, Zone::Local);
}

DateTime DateTime::UnixEpoch() {
    return FromUtcTicks(UnixEpochTicks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number();
    const int month = scanner.NumberAfter('-');
    const int day = scanner.NumberAfter('-');
    const auto date = DateTicks(year, month, day);
    // A date alone means midnight, but after a "T" or a space a time must follow.
    const std::optional<std::int64_t> time = scanner.Take('T') || scanner.Take(' ') ? scanner.Time() : 0;
    if (!date || !time) {
        return std::nullopt;
    }

    Zone zone = Zone::Unspecified;
    std::optional<std::int64_t> offset = 0;
    const bool behind = scanner.Take('-');
    if (behind || scanner.Take('+')) {
        zone = Zone::Local;
        offset = scanner.Time();
    } else if (scanner.Take('Z')) {
        zone = Zone::Utc;
    }
    if (!offset || !scanner.AtEnd()) {
        return std::nullopt;
    }
    // An offset says how far the clock is ahead, so it is subtracted: 18:30+02:00 is 16:30 UTC.
    // The result is then read in this machine's zone, not at the offset in the text.
    return AtMoment(*date + *time + (behind ? *offset : -*offset), zone);
}

std::int64_t DateTime::ToFileTime() const {
    return utcTicks - FileTimeEpochTicks;
}

DateTime DateTime::ToLocal() const {
    return AtMoment(utcTicks, Zone::Local);
}

DateTime DateTime::ToUtc() const {
    return AtMoment(utcTicks, Zone::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(DayNumber()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(DayNumber()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(DayNumber()).day()));
}

int DateTime::DayOfYear() const {
    // Year() lies within 1 to 9999, so DateTicks has a value here. On 1 February 31 whole days
    // have passed, which gives 32.
    return TimeSpan::FromTicks(ClockTicks() - *DateTicks(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayNumber() const {
    return TimeSpan::FromTicks(ClockTicks()).Days();
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(ClockTicks() % TimeSpan::TicksPerDay);
}

DateTime DateTime::Date() const {
    // Goes by the reading instead of subtracting the time of day, because the offset at midnight
    // may differ on a day when the clocks change.
    return AtReading(DayNumber() * TimeSpan::TicksPerDay, zone);
}

std::string DateTime::ToText() const {
    std::string suffix = zone == Zone::Utc ? "Z" : "";
    if (zone == Zone::Local) {
        // The sign comes from the whole offset: for -00:30 Hours() is 0 and would lose it.
        suffix = fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                             std::abs(offset.Minutes()));
    }
    // The time of day is shorter than a day, so its text has no day count in front.
    return fmt::format("{:04}-{:02}-{:02}T{}.{:07}{}", Year(), Month(), Day(), TimeOfDay().ToText(),
                       ClockTicks() % TimeSpan::TicksPerSecond, suffix);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Adds elapsed time and looks the offset up anew, so 24 hours across a clock change end at
    // another time of day.
    return AtMoment(utcTicks + span.Ticks(), zone);
}

DateTime WallClock::Now() {
    return UtcNow().ToLocal();
}

DateTime WallClock::UtcNow() {
    if (clockSetting) {
        return clockSetting->Date + TimeSpan::FromSeconds(Time::RealNow() - clockSetting->RealTime);
    }
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUtcTicks(UnixEpochTicks + sinceEpoch.count());
}

DateTime WallClock::Today() {
    return Now().Date();
}

void WallClock::Set(const DateTime& now) {
    // Stored in UTC because adding a span keeps the zone, and UtcNow returns that sum.
    clockSetting = ClockSetting{now.ToUtc(), Time::RealNow()};
}

void WallClock::Advance(TimeSpan span) {
    // Also pins a clock that was never set: from here on it no longer follows the system's.
    Set(UtcNow() + span);
}

}  // namespace Engine
