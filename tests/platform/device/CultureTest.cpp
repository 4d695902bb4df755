/*
 * Checks the default Culture's date text in both directions. Exact strings from a table are
 * formatted and then parsed back to the same DateTime, and looser input must either parse to a
 * known value or be refused.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"

using eng::Culture;
using eng::DateTime;

namespace {

TEST(CultureTest, EnUsDefaultFormRoundTrips) {
    // Midnight and noon are the edge cases: hour 0 prints as 12 AM and hour 12 as 12 PM, while
    // hour 13 wraps to 1 PM.
    const std::pair<DateTime, const char*> cases[] = {
        {{2026, 12, 23, 3, 5, 9}, "12/23/2026 3:05:09 AM"},
        {{2026, 1, 2, 0, 0, 0}, "1/2/2026 12:00:00 AM"},
        {{2026, 1, 2, 12, 0, 0}, "1/2/2026 12:00:00 PM"},
        {{2024, 2, 29, 23, 59, 59}, "2/29/2024 11:59:59 PM"},
        {{2024, 7, 4, 13, 0, 1}, "7/4/2024 1:00:01 PM"},
    };
    const Culture culture;
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(culture.FormatDateTime(t), text);
        DateTime back;
        EXPECT_TRUE(culture.ParseDateTime(text, back)) << text;
        EXPECT_EQ(back, t) << text;
    }
}

TEST(CultureTest, LenientParseAcceptsVariantsAndRejectsGarbage) {
    const Culture culture;
    const std::pair<const char*, DateTime> good[] = {
        {"12/23/2026", {2026, 12, 23}},
        {"  01/02/2026 1:02 pm ", {2026, 1, 2, 13, 2, 0}},
        {"1/2/2026 17:30:00", {2026, 1, 2, 17, 30, 0}},
        {"1/2/2026 5:30:00.5 AM", {2026, 1, 2, 5, 30, 0, 500}},
        {"2026-12-23T03:05:09Z", {2026, 12, 23, 3, 5, 9}},
        {"2026-12-23 03:05:09", {2026, 12, 23, 3, 5, 9}},
    };
    for (const auto& [text, expected] : good) {
        DateTime t;
        EXPECT_TRUE(culture.ParseDateTime(text, t)) << text;
        EXPECT_EQ(t, expected) << text;
    }
    // These break calendar limits (2023 has no February 29), shorten the year to two digits, put
    // hour 0 or 13 beside an AM/PM mark, or give an hour with no minutes.
    const char* bad[] = {"", "hello", "13/1/2026", "2/30/2026", "2/29/2023", "1/2/26", "1/2/2026 0:00:00 AM",
                         "1/2/2026 13:00:00 PM", "1/2/2026 25:00", "1/2/2026 3:05:09 XM", "1/2/2026 3"};
    for (const char* text : bad) {
        DateTime t;
        EXPECT_FALSE(culture.ParseDateTime(text, t)) << text;
    }
}

}  // namespace
