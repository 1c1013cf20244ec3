/*
 * Checks spans and dates that both count ticks of 100 nanoseconds, with dates counted from
 * 0001-01-01. The span cases cover conversion, rounding and printing, and the date cases cover the
 * calendar, arithmetic, ISO text and the current time. Out-of-range arithmetic and construction
 * must throw std::out_of_range, while text that cannot be parsed gives an empty optional. The last
 * case replaces the wall clock shared by the whole process, so it has to put it back.
 */
#include "platform/core/date_time.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(TimeSpan, ConvertsUnitsAndSplitsIntoParts) {
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90.0);
    // 0.12345678 s is 1,234,567.8 ticks, which rounds up to 1,234,568; cutting off the fraction
    // would give 1,234,567.
    EXPECT_EQ(TimeSpan::FromSeconds(0.12345678).Ticks(), 1'234'568);  // to the nearest tick
    EXPECT_EQ(TimeSpan::FromDays(1) - TimeSpan::FromHours(1), TimeSpan(0, 23, 0, 0));
    EXPECT_EQ(TimeSpan::FromSeconds(10) * 1.5, TimeSpan::FromSeconds(15));
    EXPECT_LT(TimeSpan::FromMilliseconds(999), TimeSpan::FromSeconds(1));

    TimeSpan span = TimeSpan(1, 2, 3, 4) + TimeSpan::FromMilliseconds(5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // The fraction prints with seven digits, one tick being the last place; a zero fraction and
    // zero days are left out, as the negated span below shows.
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    // A negative span has negative parts, so the hours of minus 1.02:03:04.005 are -2 and not 21.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ((-TimeSpan(0, 0, 1, 30)).ToString(), "-00:01:30");
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
}

TEST(DateTime, WalksTheCalendarDayByDay) {
    // Every day from 0001-01-01 to 9999-12-31 follows the one before it, and builds back to the same ticks.
    DateTime day;
    int year = 1, month = 1, date = 1, weekday = 1;  // 0001-01-01 was a Monday
    for (;;) {
        // ASSERT rather than EXPECT, since one wrong day would put the rest of the walk out of
        // step and flood the log.
        ASSERT_EQ(day.Year(), year);
        ASSERT_EQ(day.Month(), month);
        ASSERT_EQ(day.Day(), date);
        ASSERT_EQ(day.DayOfWeek(), weekday);
        ASSERT_EQ(DateTime(year, month, date), day);
        // Leaves before the step, because adding a day to 9999-12-31 throws.
        if (year == 9999 && month == 12 && date == 31) break;
        day = day.AddDays(1);
        weekday = (weekday + 1) % 7;
        // The month lengths come from the class under test, so the century rule is pinned
        // separately below: 1900 has no leap day and 2000 has one.
        if (++date > DateTime::DaysInMonth(year, month)) {
            date = 1;
            if (++month > 12) month = 1, ++year;
        }
    }
    // The walk ends at midnight of the last day; one tick less than a day later is the largest
    // date.
    EXPECT_EQ(day.AddTicks(TimeSpan::TicksPerDay - 1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfYear(), 60);
}

TEST(DateTime, AddsAndSubtracts) {
    DateTime t(2026, 12, 29, 6, 42, 0);
    EXPECT_EQ(t.DayOfWeek(), 2);
    EXPECT_EQ(t.Date(), DateTime(2026, 12, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 6, 42, 0));
    // The half day counts: three days lead to 06:42 on 1 January, and twelve hours more to 18:42.
    EXPECT_EQ(t.AddDays(3.5), DateTime(2027, 1, 1, 18, 42, 0));
    EXPECT_EQ(t.AddMinutes(-43), DateTime(2026, 12, 29, 5, 59, 0));
    EXPECT_EQ(DateTime(2027, 1, 1) - t, TimeSpan(2, 17, 18, 0));
    EXPECT_EQ(t - TimeSpan::FromDays(365), DateTime(2025, 12, 29, 6, 42, 0));
    // A day that the target month lacks becomes that month's last day, and the time of day is
    // kept.
    EXPECT_EQ(DateTime(2024, 1, 31, 12, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-14), DateTime(2023, 1, 15));
    EXPECT_LT(t, t.AddTicks(1));
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2025, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, PrintsAndParsesIso) {
    DateTime t(2026, 12, 29, 6, 42, 0);
    EXPECT_EQ(t.ToIso(), "2026-12-29T06:42:00");
    EXPECT_EQ(DateTime::ParseIso("2026-12-29T06:42:00"), t);
    EXPECT_EQ(DateTime::ParseIso("2026-12-29 06:42"), t);
    EXPECT_EQ(DateTime::ParseIso("2026-12-29"), t.Date());
    // 1,230,000 ticks are 0.123 s, printed without the trailing zeros.
    DateTime precise = t.AddTicks(1'230'000);
    EXPECT_EQ(precise.ToIso(), "2026-12-29T06:42:00.123");
    EXPECT_EQ(DateTime::ParseIso(precise.ToIso()), precise);
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00.0000001"), DateTime(1));
    // Near misses: an empty time, hour 24, minute 60, a zone suffix, a bare point, and eight
    // fraction digits where seven are the limit.
    for (const char* bad : {"", "2026-12-29T", "2026-13-01", "2025-02-29", "2026-12-29T24:00:00", "2026-12-29T06:60",
                            "2026-12-29T06:42:00Z", "2026-12-29T06:42:00+01:00", "2026-12-29T06:42:00.", "26-12-29",
                            "2026-12-29T06:42:00.12345678", "0000-01-01", "2026/12/29"})
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
}

TEST(DateTime, NowReadsTheWallClockSource) {
    DateTime fixed(2026, 12, 29, 6, 42, 0);
    DateTime current = fixed;
    // The source captures current by reference, so changing the variable moves the clock; Reset
    // must come before the variable goes out of scope.
    WallClock::Set([&] { return current; });
    EXPECT_EQ(DateTime::Now(), fixed);
    current = current.AddMinutes(90);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 29, 8, 12, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 29));
    WallClock::Reset();
    DateTime system = DateTime::Now();
    EXPECT_NE(system, current);
    EXPECT_GE(system.Year(), 2024);
}

}  // namespace
