/*
 * Splits a number of seconds into days, hours, minutes and seconds, picks two neighbouring units
 * and wraps them in the timer's wording. FormatTimeText() runs the whole path, and the split can
 * also be called alone.
 */
#include "foundation/TimeText.h"

#include <cmath>

#include "foundation/Extension.h"

namespace {

// Flooring comes before the conversion because the conversion truncates towards zero: -0.5 becomes
// -1 here, not 0.
int FloorToInt(float x) { return Extension::FloatToIntWithOverflowHandling(std::floor(x)); }

// A unit whose display is off is written as nothing; its letter stays.
std::string Unit(int value, bool display) { return display ? AtLeastTwoDigits(value) : std::string(); }

// The first unit above zero, from days down, decides the pair; below one hour it is minutes and
// seconds, even when both are 0.
std::string Pair(const TimeParts& t, const TimeTextOptions& o) {
    if (t.days > 0) return Unit(t.days, o.daysDisplay) + "d:" + Unit(t.hours, o.hoursDisplay) + "h";
    if (t.hours > 0) return Unit(t.hours, o.hoursDisplay) + "h:" + Unit(t.minutes, o.minutesDisplay) + "m";
    return Unit(t.minutes, o.minutesDisplay) + "m:" + Unit(t.seconds, o.secondsDisplay) + "s";
}

}  // namespace

TimeParts RemainingSecondsToDDHHMMSSMMM(float totalSeconds) {
    const float m = totalSeconds / 60.0f;
    TimeParts t;
    // Each part subtracts the larger ones already found, so the order matters. For 93784 seconds:
    // 1 day, then 2 hours, 3 minutes and 4 seconds, which is shown as "01d:02h".
    t.days = FloorToInt(m / 60.0f / 24.0f);
    t.hours = FloorToInt(m / 60.0f - static_cast<float>(t.days) * 24.0f);
    t.minutes = FloorToInt(m - static_cast<float>(t.days) * 1440.0f - static_cast<float>(t.hours) * 60.0f);
    t.seconds = FloorToInt(totalSeconds - static_cast<float>(t.days) * 86400.0f - static_cast<float>(t.hours) * 3600.0f -
                           static_cast<float>(t.minutes) * 60.0f);
    return t;
}

std::string FormatTimeText(float remainingSeconds, const TimeTextOptions& options) {
    const std::string pair = Pair(RemainingSecondsToDDHHMMSSMMM(remainingSeconds), options);
    // The run timer's wording wins over the other texts, and the after text is used only together
    // with a beginning text.
    if (options.runStartTimer) return pair + " remaining";
    if (options.additionalBeginningText.empty())
        return (options.duringEvent ? "Event ends in\n" : "Event starts in\n") + pair;
    return options.additionalBeginningText + pair + options.additionalAfterText;
}
