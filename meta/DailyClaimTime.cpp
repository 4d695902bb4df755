/*
 * Turns a claim time into text and back. Format shifts UTC by the offset and writes that offset
 * behind the local time; Parse subtracts it again, so the instant survives a later change of time
 * zone. Text without a readable offset goes to the device culture and is taken with the device's
 * present offset.
 */
#include "meta/DailyClaimTime.h"

#include <cmath>
#include <cstdio>

#include "platform/device/Device.h"

std::string DailyClaimTime::Format(double utcSeconds, int offsetSeconds) {
    const eng::DateTime local = eng::DateTime::FromEpochSeconds(utcSeconds + offsetSeconds);
    // The sign is written separately, so the minutes come from the absolute value: -12600 gives
    // 210, written as -03:30.
    const int minutes = std::abs(offsetSeconds) / 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.year, local.month, local.day,
                  local.hour, local.minute, local.second, offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return buf;
}

std::optional<double> DailyClaimTime::Parse(const std::string& text, const eng::Device& device) {
    // "...+hh:mm" or "...-hh:mm" after a date-time: the invariant form.
    if (text.size() > 6) {
        const std::string zone = text.substr(text.size() - 6);
        int hh = 0, mm = 0;
        char sign = 0, colon = 0;
        if (std::sscanf(zone.c_str(), "%c%2d%c%2d", &sign, &hh, &colon, &mm) == 4 && (sign == '+' || sign == '-') &&
            colon == ':' && hh <= 14 && mm < 60) {
            eng::DateTime local;
            if (eng::DateTime::ParseIso(text.substr(0, text.size() - 6), local)) {
                // A local 13:05 with +01:00 has 3600 subtracted and becomes 12:05 UTC.
                const int offset = (sign == '-' ? -1 : 1) * (hh * 3600 + mm * 60);
                return local.ToEpochSeconds() - offset;
            }
        }
    }
    // The culture's local text (or an ISO form without offset): local now.
    eng::DateTime local;
    if (!text.empty() && device.culture().ParseDateTime(text, local)) return local.ToEpochSeconds() - OffsetOf(device);
    return std::nullopt;
}

int DailyClaimTime::OffsetOf(const eng::Device& device) {
    // Rounding to the nearest second keeps a small fraction in the difference from turning 3600
    // into 3599.
    return static_cast<int>(std::lround(device.NowLocal().ToEpochSeconds() - device.NowUtc().ToEpochSeconds()));
}
