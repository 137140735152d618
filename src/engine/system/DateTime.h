#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of calendar time, counted in ticks of 100 nanoseconds. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    /// Reads "h:m:s" or "d.h:m:s", with an optional leading minus.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }

    // The whole parts, as a clock shows them: 25 hours are 1 day and 1 hour.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    /// "hh:mm:ss", or "d.hh:mm:ss" from one day up.
    std::string ToText() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

/// A moment, together with the zone whose calendar and clock it is read in. Comparisons and differences go by the
/// moment, so local and UTC values mix freely. The default value is the earliest date, 0001-01-01.
class DateTime {
public:
    /// An unspecified zone counts as UTC but is written without a suffix.
    enum class Zone { Unspecified, Utc, Local };

    constexpr DateTime() = default;
    /// Throws std::invalid_argument for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Zone zone = Zone::Local);

    /// From 100 ns ticks since 0001-01-01 UTC. The result is in UTC, and is kept within the years 1 to 9999.
    static DateTime FromUtcTicks(std::int64_t ticks);
    /// From 100 ns ticks since 1601-01-01 UTC. The result is local.
    static DateTime FromFileTime(std::int64_t fileTime);
    /// 1970-01-01 UTC.
    static DateTime UnixEpoch();
    /// Reads ISO 8601: a date, then optionally a time, a fraction and "Z" or an offset (which gives a local value).
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UtcTicks() const { return utcTicks; }
    std::int64_t ToFileTime() const;
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    int Year() const;
    int Month() const;      ///< From 1.
    int Day() const;        ///< From 1.
    int DayOfYear() const;  ///< From 1.
    int DayNumber() const;  ///< Calendar days since 0001-01-01; subtract two to count the midnights between them.
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day, in the same zone.
    DateTime Date() const;

    /// ISO 8601 with seven fractional digits and the zone, such as "2024-05-01T18:30:00.0000000+02:00".
    std::string ToText() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(utcTicks - other.utcTicks); }
    bool operator==(const DateTime& other) const { return utcTicks == other.utcTicks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return utcTicks <=> other.utcTicks; }

private:
    static DateTime AtMoment(std::int64_t utcTicks, Zone zone);
    static DateTime AtReading(std::int64_t clockTicks, Zone zone);

    std::int64_t ClockTicks() const { return utcTicks + offset.Ticks(); }

    std::int64_t utcTicks = 0;
    TimeSpan offset;  ///< How far the zone's clocks are ahead of UTC at this moment.
    Zone zone = Zone::Unspecified;
};

/// The date and time of day. It follows the system's clock until it is set; from then on it advances with the
/// engine's real time, so a replayed run sees the same dates.
class WallClock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    /// The local midnight that began today.
    static DateTime Today();

    static void Set(const DateTime& now);
    /// Jumps ahead, as if the player had been away.
    static void Advance(TimeSpan span);
};

}  // namespace Engine
