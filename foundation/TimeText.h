#pragma once
#include <string>

#include "foundation/Extension.h"  // AtLeastTwoDigits

// A countdown split into whole days, hours, minutes and seconds.
struct TimeParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// How a countdown is written; the switches and texts of the timer display.
struct TimeTextOptions {
    bool daysDisplay = true;
    bool hoursDisplay = true;
    bool minutesDisplay = true;
    bool secondsDisplay = true;
    bool runStartTimer = false;  // "<pair> remaining"
    bool duringEvent = false;    // "Event ends in" rather than "Event starts in"
    std::string additionalBeginningText;
    std::string additionalAfterText;
};

// Splits seconds in single precision, flooring each part, as the countdown
// displays always have (so the text matches the dial and bar of the same frame).
TimeParts RemainingSecondsToDDHHMMSSMMM(float totalSeconds);

// The two largest non-zero units ("01d:05h", "05h:12m", "12m:05s") inside the
// frame chosen by the options.
std::string FormatTimeText(float remainingSeconds, const TimeTextOptions& options);
