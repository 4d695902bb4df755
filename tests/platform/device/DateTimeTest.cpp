/*
 * Tests the conversions between calendar fields, epoch seconds and ISO text. Fixed pairs pin known
 * values in both directions, and a day-by-day walk then checks that the dates between such points
 * follow one another without gaps. The remaining tests cover the ends of the supported range and
 * the text forms that parsing takes or refuses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/Device.h"

using eng::DateTime;

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime{y, mo, d, h, mi, s, ms};
}

TEST(DateTimeTest, KnownEpochValuesBothWays) {
    struct Case {
        DateTime t;
        double epoch;
    };
    // Times before 1970 must round down, not towards zero: -0.001 is the last millisecond of 1969,
    // with its ms field at 999.
    const Case cases[] = {
        {At(1970, 1, 1), 0},
        {At(2000, 2, 29, 12), 951825600},
        {At(1900, 3, 1), -2203891200},
        {At(1600, 2, 29, 6, 30, 15), -11670974985},
        {At(2024, 12, 31, 23, 59, 59), 1735689599},
        {At(2026, 12, 23, 3, 5, 9), 1797995109},
        {At(1, 1, 1), -62135596800},
        {At(9999, 12, 31, 23, 59, 59), 253402300799},
        {At(1969, 12, 31, 23, 59, 59, 999), -0.001},
        {At(1970, 1, 1, 0, 0, 1, 1), 1.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t.ToIso());
        EXPECT_DOUBLE_EQ(c.t.ToEpochSeconds(), c.epoch);
        EXPECT_EQ(DateTime::FromEpochSeconds(c.epoch), c.t);
    }
}

// Walks day by day across four centuries (three non-leap century years and
// one leap one) and checks each day follows the previous one on the calendar.
TEST(DateTimeTest, ConsecutiveDaysFollowTheGregorianCalendar) {
    const double start = At(1799, 12, 31).ToEpochSeconds();
    DateTime prev = DateTime::FromEpochSeconds(start);
    int feb29s = 0;
    // 400 Gregorian years hold 400 * 365 + 97 = 146097 days. The walk starts on the last day of
    // 1799, so one more step is needed to end on 2200-01-01.
    for (int day = 1; day <= 146097 + 1; ++day) {
        // The half second has an exact binary form, which lets the round trip below be compared
        // with plain equality.
        const double epoch = start + day * 86400.0 + 3723.5;  // 01:02:03.500
        const DateTime t = DateTime::FromEpochSeconds(epoch);
        // Just the date fields are compared, because the first prev is at midnight while later
        // ones carry the time of day.
        const bool sameMonth = t.year == prev.year && t.month == prev.month && t.day == prev.day + 1;
        const bool nextMonth = t.day == 1 && ((t.year == prev.year && t.month == prev.month + 1) ||
                                              (t.year == prev.year + 1 && t.month == 1 && prev.month == 12));
        ASSERT_TRUE(sameMonth || nextMonth) << prev.ToIso() << " -> " << t.ToIso();
        ASSERT_EQ(t.ToEpochSeconds(), epoch);
        ASSERT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 10203);
        feb29s += t.month == 2 && t.day == 29;
        prev = t;
    }
    EXPECT_EQ(prev, At(2200, 1, 1, 1, 2, 3, 500));
    EXPECT_EQ(feb29s, 97);  // 1800, 1900, 2100 are not leap years; 2000 is
}

TEST(DateTimeTest, OutOfRangeEpochsClampInsteadOfOverflowing) {
    EXPECT_EQ(DateTime::FromEpochSeconds(1e300), At(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime::FromEpochSeconds(-1e300), At(1, 1, 1));
    // NaN has no nearest end of the range to clamp to, so it gives the default value.
    EXPECT_EQ(DateTime::FromEpochSeconds(std::nan("")), DateTime{});
}

TEST(DateTimeTest, IsoFormatAndParse) {
    EXPECT_EQ(At(987, 3, 4, 5, 6, 7).ToIso(), "0987-03-04 05:06:07");
    // Fraction digits are read as a decimal part and cut to milliseconds: .25 gives 250 and
    // .123456 gives 123.
    const std::pair<const char*, DateTime> good[] = {
        {"2024-02-29 23:59:58", At(2024, 2, 29, 23, 59, 58)},
        {"2024-02-29T23:59:58Z", At(2024, 2, 29, 23, 59, 58)},
        {"2024-02-29T23:59:58.25", At(2024, 2, 29, 23, 59, 58, 250)},
        {"2024-02-29T23:59:58.123456Z", At(2024, 2, 29, 23, 59, 58, 123)},
        {" 2024-02-29 ", At(2024, 2, 29)},
    };
    for (const auto& [text, expected] : good) {
        DateTime t;
        EXPECT_TRUE(DateTime::ParseIso(text, t)) << text;
        EXPECT_EQ(t, expected) << text;
    }
    const char* bad[] = {"", "garbage", "2023-02-29", "2024-13-01", "2024-00-10", "2024-1-1",
                         "2024-01-01T24:00:00", "2024-01-01 10:60:00", "2024-01-01 10:00:00.", "2024-01-01x"};
    for (const char* text : bad) {
        // Starts from a recognisable date so that a partial write by a failed parse would show.
        DateTime t = At(5, 5, 5);
        EXPECT_FALSE(DateTime::ParseIso(text, t)) << text;
        EXPECT_EQ(t, At(5, 5, 5)) << "untouched on failure: " << text;
    }
}

}  // namespace
