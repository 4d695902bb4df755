/*
 * Writes and reads the en-US text form of a DateTime. Parsing tries the ISO forms first, then
 * walks month/day/year and an optional clock with one TextCursor, and the result counts only if
 * the whole text is used up and the calendar accepts it.
 */
#include <cstdio>

#include "platform/device/Calendar.h"
#include "platform/device/Device.h"

namespace eng {
namespace {

// "h:mm[:ss[.fff]] [AM|PM]"; without a designator the hour is 0..23.
bool ParseClock(TextCursor& c, DateTime& t) {
    if (!calendar::ParseClockTime(c, t)) return false;
    c.SkipSpaces();
    const bool am = c.AcceptWord("AM");
    const bool pm = !am && c.AcceptWord("PM");
    if (!am && !pm) return true;
    if (t.hour < 1 || t.hour > 12) return false;
    // Noon and midnight wrap to 0 before the PM shift: 12 AM gives 0, 12 PM gives 12 and 3 PM
    // gives 15.
    t.hour = t.hour % 12 + (pm ? 12 : 0);
    return true;
}

}  // namespace

// Every culture uses the en-US form for now; the game ships that one only.
std::string Culture::FormatDateTime(const DateTime& t) const {
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute,
                  t.second, t.hour < 12 ? "AM" : "PM");
    return buf;
}

bool Culture::ParseDateTime(const std::string& text, DateTime& out) const {
    if (DateTime::ParseIso(text, out)) return true;
    TextCursor c = TextCursor::Trimmed(text);
    // Filled in locally, so a failed parse leaves out as the caller had it. A date without a clock
    // keeps the default midnight.
    DateTime t;
    if (!c.Digits(1, 2, t.month) || !c.Accept('/') || !c.Digits(1, 2, t.day) || !c.Accept('/') ||
        !c.Digits(4, 4, t.year))
        return false;
    c.SkipSpaces();
    if (!c.AtEnd() && !ParseClock(c, t)) return false;
    c.SkipSpaces();
    if (!c.AtEnd() || !calendar::IsValid(t)) return false;
    out = t;
    return true;
}

}  // namespace eng
