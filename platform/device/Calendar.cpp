/*
 * Converts between calendar dates and day numbers, and checks and parses date and time fields.
 * Both conversions count years from March within 400-year eras and must use the same day offset to
 * stay inverses.
 */
#include "platform/device/Calendar.h"

namespace eng::calendar {
namespace {

// Floor division: days before 1970 must round towards minus infinity.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// The year is shifted to start in March so the leap day falls last, then
// split into 400-year eras of 146097 days each.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Months outside 1 to 12 carry into the year: month 14 of 2023 becomes February 2024, and
    // month 0 becomes December of the year before.
    year += FloorDiv(month - 1, 12);
    month = static_cast<int>((month - 1) - FloorDiv(month - 1, 12) * 12) + 1;
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yoe = year - era * 400;                                  // [0, 399]
    // Days since 1 March: April is month 1 here, (153 + 2) / 5 = 31, the length of March.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;             // [0, 146096]
    // Moves day 0 from 1 March of year 0 to 1970-01-01, whose sum before the subtraction is 4 *
    // 146097 + 135080 = 719468.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term keeps day 146096, the era's
    // final leap day, in year 399 rather than 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2);
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const DateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.millisecond >= 0 && t.millisecond <= 999;
}

bool ParseClockTime(TextCursor& c, DateTime& t) {
    if (!c.Digits(1, 2, t.hour) || !c.Accept(':') || !c.Digits(2, 2, t.minute)) return false;
    // Without a second colon this succeeds and leaves second and millisecond as the caller set
    // them.
    return !c.Accept(':') || (c.Digits(2, 2, t.second) && c.Fraction(t.millisecond));
}

}  // namespace eng::calendar
