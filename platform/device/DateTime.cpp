/*
 * Converts DateTime values to and from seconds since 1970 and ISO text. The way back from seconds
 * goes through whole milliseconds, split into a day number for the calendar and a rest for the
 * clock. ParseIso assigns its result only after the text is used up and the values are valid.
 */
#include <cmath>
#include <cstdio>

#include "platform/device/Calendar.h"
#include "platform/device/Device.h"

namespace eng {
namespace {

constexpr int64_t kMsPerDay = 86400000;
// Values outside years 1..9999 are clamped: the text forms have four-digit years.
constexpr double kMinEpochSeconds = -62135596800.0;     // 0001-01-01 00:00:00
constexpr double kMaxEpochSeconds = 253402300799.999;   // 9999-12-31 23:59:59.999

}  // namespace

double DateTime::ToEpochSeconds() const {
    const int64_t days = calendar::DaysFromCivil(year, month, day);
    const int64_t seconds = days * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    return static_cast<double>(seconds) + millisecond / 1000.0;
}

DateTime DateTime::FromEpochSeconds(double seconds) {
    // fmax would drop the NaN and give year 1; this returns the default 1970-01-01 instead.
    if (std::isnan(seconds)) return DateTime{};
    seconds = std::fmin(std::fmax(seconds, kMinEpochSeconds), kMaxEpochSeconds);
    // Round to the millisecond so 1.001 (stored as 1.000999…) stays 1.001.
    const int64_t ms = std::llround(seconds * 1000.0);
    int64_t days = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    // Integer division truncates towards zero, so times before 1970 leave a negative rest. For -1
    // ms, days 0 and rest -1 become day -1 and rest 86399999, which is 1969-12-31 23:59:59.999.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    DateTime t;
    int64_t year = 0;
    calendar::CivilFromDays(days, year, t.month, t.day);
    t.year = static_cast<int>(year);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

std::string DateTime::ToIso() const {
    char buf[64];
    // Milliseconds are left out, so a trip through this text loses them.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool DateTime::ParseIso(const std::string& text, DateTime& out) {
    TextCursor c = TextCursor::Trimmed(text);
    DateTime t;
    if (!c.Digits(4, 4, t.year) || !c.Accept('-') || !c.Digits(2, 2, t.month) || !c.Accept('-') ||
        !c.Digits(2, 2, t.day))
        return false;
    // The clock is optional, but once a separator is read a valid time must follow.
    if (c.Accept('T') || c.Accept(' ')) {
        if (!calendar::ParseClockTime(c, t)) return false;
        c.Accept('Z');
    }
    if (!c.AtEnd() || !calendar::IsValid(t)) return false;
    out = t;
    return true;
}

}  // namespace eng
