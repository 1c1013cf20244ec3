#pragma once
// Spans of time and local wall-clock date-times, both counted in ticks of 100 ns. DateTime::Now() reads one
// replaceable source, so that scripted play can move the clock on.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    /// Whole days, hours, minutes and seconds; any of them may be negative or beyond its usual range.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    /// From a number of units, rounded to the nearest tick.
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    /// The parts of the span, each carrying its sign: Days() whole days, Hours() 0..23, Minutes() and Seconds() 0..59.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const { return *this * (1.0 / divisor); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return ticks += o.ticks, *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return ticks -= o.ticks, *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss[.fffffff]", the fraction only when there is one.
    std::string ToString() const;

private:
    std::int64_t ticks = 0;
};

/// A local wall-clock date and time on the civil (proleptic Gregorian) calendar, from 0001-01-01 to 9999-12-31, as
/// ticks since 0001-01-01 00:00. It knows no time zone. A result outside that range throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    /// Throws std::out_of_range naming the part that is outside its range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// The wall clock's current time (see WallClock).
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;  ///< 1..12
    int Day() const;    ///< 1..31
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }  ///< 0 is Sunday
    int DayOfYear() const;                                                                       ///< 1..366
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    DateTime AddTicks(std::int64_t n) const { return DateTime(ticks + n); }
    DateTime AddMilliseconds(double n) const { return Add(TimeSpan::FromMilliseconds(n)); }
    DateTime AddSeconds(double n) const { return Add(TimeSpan::FromSeconds(n)); }
    DateTime AddMinutes(double n) const { return Add(TimeSpan::FromMinutes(n)); }
    DateTime AddHours(double n) const { return Add(TimeSpan::FromHours(n)); }
    DateTime AddDays(double n) const { return Add(TimeSpan::FromDays(n)); }
    /// Whole months or years on the calendar; a day past the end of the new month becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    /// ISO 8601 without a zone, "2026-12-29T06:42:00", with the fraction of a second only when there is one.
    std::string ToIso() const;
    /// Reads "YYYY-MM-DD", "YYYY-MM-DDThh:mm", "YYYY-MM-DDThh:mm:ss" or that with a fraction of up to 7 digits; a
    /// blank may stand for the T. Nothing for anything else, such as a zone or a date that does not exist.
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    std::int64_t ticks = 0;
};

/// The one source of the wall clock. It reads the system's local time unless a source was set.
namespace WallClock {
void Set(std::function<DateTime()> source);
void Reset();
}  // namespace WallClock
