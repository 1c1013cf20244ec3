/*
 * Converts between tick counts and calendar parts, and formats and parses both kinds of value. A
 * DateTime stores ticks alone, so year, month and day are worked out on each call by way of a day
 * number, while building one from parts runs the same path backwards. Now() asks the replaceable
 * source if one is set and the system clock otherwise.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace {

std::int64_t RoundTicks(double ticks) {
    // The bound lies just under 2^63, about 9.223e18, so llround cannot overflow; NaN and infinity
    // are refused first.
    if (!std::isfinite(ticks) || std::fabs(ticks) > 9.2e18)
        throw std::out_of_range(fmt::format("TimeSpan: {} ticks is out of range", ticks));
    return std::llround(ticks);
}

// Days between 0001-01-01 and 1970-01-01; the two functions below count from 1970 (H. Hinnant's civil algorithms).
constexpr std::int64_t EpochDays = 719'162;

// Years are counted from March, which puts the leap day last and lets one formula give the days
// before each month. For 1970-01-01, y becomes 1969, era 4, yearOfEra 369 and dayOfYear 306, so
// 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yearOfEra = y - era * 400;
    std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719'468;
    std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    std::int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days so that dividing by 365 gives the year. On the era's last day,
    // 146096 - 100 + 4 - 1 = 145999, which yields year 399 and not 400.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t mp = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, hence the added one.
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

// Ticks are never negative in a DateTime, so the division rounds down to the whole day.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - EpochDays); }

void CheckRange(const char* part, int value, int low, int high) {
    if (value < low || value > high)
        throw std::out_of_range(fmt::format("DateTime: {} {} is outside {}..{}", part, value, low, high));
}

DateTime SystemLocalTime() {
    using namespace std::chrono;
    auto now = system_clock::now();
    // Both parts come from one clock reading, and floor keeps the fraction between zero and one
    // second.
    auto seconds = floor<std::chrono::seconds>(now);
    std::time_t t = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    auto fraction = duration_cast<duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>>(now - seconds);
    DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   std::min(local.tm_sec, 59));  // a leap second shows as :59
    return whole.AddTicks(fraction.count());
}

// An empty function means that the system clock is used. Being a local static, it is ready even
// for calls made during static initialisation.
std::function<DateTime()>& Source() {
    static std::function<DateTime()> source;
    return source;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(RoundTicks(ms * TicksPerMillisecond)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(RoundTicks(seconds * TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(RoundTicks(minutes * TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(RoundTicks(hours * TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(RoundTicks(days * TicksPerDay)); }
TimeSpan TimeSpan::operator*(double factor) const { return TimeSpan(RoundTicks(static_cast<double>(ticks) * factor)); }

std::string TimeSpan::ToString() const {
    // The sign is written once and each part loses its own: -905,000,000 ticks give
    // "-00:01:30.5000000".
    std::string out = ticks < 0 ? "-" : "";
    // The magnitude, taken part by part so that the most negative span needs no negation.
    int days = std::abs(Days());
    if (days) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (std::int64_t fraction = std::abs(ticks % TicksPerSecond)) out += fmt::format(".{:07}", fraction);
    return out;
}

// Add, AddTicks and Date build their results here, so this check also bounds date arithmetic.
DateTime::DateTime(std::int64_t ticks) : ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range(fmt::format("DateTime: {} ticks is outside 0001-01-01..9999-12-31", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    CheckRange("year", year, 1, 9999);
    CheckRange("month", month, 1, 12);
    // The month must be checked before this, since the day's upper limit depends on it.
    CheckRange("day", day, 1, DaysInMonth(year, month));
    CheckRange("hour", hour, 0, 23);
    CheckRange("minute", minute, 0, 59);
    CheckRange("second", second, 0, 59);
    CheckRange("millisecond", millisecond, 0, 999);
    // DaysFromCivil counts from 1970; adding EpochDays makes 0001-01-01 day 0.
    ticks = (DaysFromCivil(year, month, day) + EpochDays) * TimeSpan::TicksPerDay +
            TimeSpan(0, hour, minute, second).Ticks() + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    const auto& source = Source();
    return source ? source() : SystemLocalTime();
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    CheckRange("month", month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::DayOfYear() const {
    // Subtracts the day number of 1 January, then adds one because the count starts at 1.
    return static_cast<int>(ticks / TimeSpan::TicksPerDay - DateTime(Year(), 1, 1).ticks / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilOf(ticks);
    // Months are numbered from year 0, so 0001-01 is 12 and 9999-12 is 119999. For 2024-01-31 plus
    // one month the index is 24289, giving year 2024, month 2, and the day drops from 31 to 29.
    // The 64-bit sum cannot overflow.
    std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (index < 12 || index >= 10000 * 12)
        throw std::out_of_range(fmt::format("DateTime: adding {} months to {} leaves 0001..9999", months, ToIso()));
    int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(c.day, DaysInMonth(year, month))).Add(TimeOfDay());
}

std::string DateTime::ToIso() const {
    Civil c = CivilOf(ticks);
    std::string out =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
    if (std::int64_t fraction = ticks % TimeSpan::TicksPerSecond) {
        std::string digits = fmt::format("{:07}", fraction);
        // Trailing zeros are cut, so 5,000,000 ticks print as ".5"; the fraction is not zero here,
        // so a digit is always found.
        out.append(".").append(digits, 0, digits.find_last_not_of('0') + 1);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // Reads exactly count digits, accepting no sign or blank, and fails when the text is too
    // short.
    auto number = [&](size_t at, size_t count, int& out) {
        if (at + count > text.size()) return false;
        out = 0;
        for (char c : text.substr(at, count)) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    auto is = [&](size_t at, char c) { return at < text.size() && text[at] == c; };
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!number(0, 4, year) || !is(4, '-') || !number(5, 2, month) || !is(7, '-') || !number(8, 2, day)) return {};
    // Tracks how much of the text has been understood; anything left over makes the parse fail
    // below.
    size_t end = 10;
    if (text.size() > 10) {
        if (!(is(10, 'T') || is(10, ' ')) || !number(11, 2, hour) || !is(13, ':') || !number(14, 2, minute)) return {};
        end = 16;
        if (is(16, ':')) {
            if (!number(17, 2, second)) return {};
            end = 19;
        }
    }
    std::int64_t fraction = 0;
    if (end == 19 && is(19, '.')) {
        size_t count = text.size() - 20;
        // Seven digits reach down to a single tick and still fit an int.
        if (count < 1 || count > 7) return {};
        int digits;
        if (!number(20, count, digits)) return {};
        fraction = digits;
        // Pads to seven places: ".25" reads as 25 and becomes 2,500,000 ticks.
        for (size_t i = count; i < 7; ++i) fraction *= 10;
        end = text.size();
    }
    // The month is tested before DaysInMonth, which throws on a bad one. After these checks the
    // constructor's own range checks cannot fail.
    if (end != text.size() || year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return {};
    return DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
}

namespace WallClock {
// No lock guards the source, so it must not be changed while another thread calls Now().
void Set(std::function<DateTime()> source) { Source() = std::move(source); }
void Reset() { Source() = nullptr; }
}  // namespace WallClock
