#pragma once
#include <cstdint>

#include "platform/device/Device.h"
#include "platform/device/TextCursor.h"

namespace eng::calendar {

// Proleptic Gregorian calendar arithmetic on day numbers counted from
// 1970-01-01 (day 0); valid for any year, negative days included.
int64_t DaysFromCivil(int64_t year, int month, int day);
void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);
bool IsLeapYear(int64_t year);
int DaysInMonth(int64_t year, int month);
// Every field within its calendar range (years 1..9999).
bool IsValid(const DateTime& t);
// Reads "H:mm[:ss[.fff]]" (hour 1 or 2 digits) into t; ranges are checked by IsValid.
bool ParseClockTime(TextCursor& c, DateTime& t);

}  // namespace eng::calendar
