/*
 * Checks how a number of seconds is split into days, hours, minutes and seconds, and how the
 * options frame the two largest units as text.
 */
#include <gtest/gtest.h>

#include "foundation/TimeText.h"

namespace {

constexpr float oneDayFiveHours = 86400 + 5 * 3600;
constexpr float fiveHoursTwelveMinutes = 5 * 3600 + 12 * 60;
constexpr float twelveMinutesFiveSeconds = 12 * 60 + 5;

TEST(TimeTextTest, SplitFloorsEachUnit) {
    // 90061.9 is 86400 + 3600 + 60 + 1 with 0.9 left over, so each unit is 1 and the fraction is
    // dropped, not rounded up.
    const TimeParts t = RemainingSecondsToDDHHMMSSMMM(90061.9f);
    EXPECT_EQ(t.days, 1);
    EXPECT_EQ(t.hours, 1);
    EXPECT_EQ(t.minutes, 1);
    EXPECT_EQ(t.seconds, 1);
    const TimeParts z = RemainingSecondsToDDHHMMSSMMM(0.0f);
    EXPECT_EQ(z.days + z.hours + z.minutes + z.seconds, 0);
}

TEST(TimeTextTest, TwoLargestUnitsInEachFrame) {
    TimeTextOptions starts;
    EXPECT_EQ(FormatTimeText(oneDayFiveHours, starts), "Event starts in\n01d:05h");

    TimeTextOptions ends;
    ends.duringEvent = true;
    EXPECT_EQ(FormatTimeText(fiveHoursTwelveMinutes, ends), "Event ends in\n05h:12m");

    TimeTextOptions run;
    // runStartTimer outranks the custom opening text, which is why "ignored " does not show up in
    // the result.
    run.runStartTimer = true;
    run.additionalBeginningText = "ignored ";
    EXPECT_EQ(FormatTimeText(twelveMinutesFiveSeconds, run), "12m:05s remaining");

    TimeTextOptions custom;
    custom.additionalBeginningText = "Come back in ";
    custom.additionalAfterText = "\nto play again!";
    EXPECT_EQ(FormatTimeText(59.5f, custom), "Come back in 00m:59s\nto play again!");
}

// A switched-off unit loses its digits but keeps its letter and the colon, whether it is the
// larger unit ("m:05s") or the smaller ("05h:m").
TEST(TimeTextTest, SwitchedOffUnitsLeaveOnlyTheirLetter) {
    TimeTextOptions o;
    o.runStartTimer = true;
    o.minutesDisplay = false;
    EXPECT_EQ(FormatTimeText(twelveMinutesFiveSeconds, o), "m:05s remaining");
    EXPECT_EQ(FormatTimeText(fiveHoursTwelveMinutes, o), "05h:m remaining");
}

}  // namespace
