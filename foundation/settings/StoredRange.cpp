/*
 * Replaces out-of-range values and logs each replacement. The public checks return a valid value
 * untouched and hand any other to Report, which returns the substitute. They share one set of
 * lines already logged, which lasts until ForgetReports clears it.
 */
#include "foundation/settings/StoredRange.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

template <class T>
std::string Text(T v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The whole line is the duplicate key, so the same value checked against a different range is
// logged again. Floats print with six significant digits, so two values that look alike share one
// warning.
template <class T>
T Report(std::string_view key, T value, T min, T max, T used) {
    const std::string line = "Stored value out of range: " + std::string(key) + " = " + Text(value) + " (valid " +
                             Text(min) + " to " + Text(max) + "); using " + Text(used);
    if (Reported().insert(line).second) eng::Log::Warning(line);
    return used;
}

}  // namespace

int32_t StoredRange::Nearest(std::string_view key, int32_t value, int32_t min, int32_t max) {
    if (value < min) return Report(key, value, min, max, min);
    if (value > max) return Report(key, value, min, max, max);
    return value;
}

int32_t StoredRange::OrDefault(std::string_view key, int32_t value, int32_t min, int32_t max, int32_t fallback) {
    if (value >= min && value <= max) return value;
    return Report(key, value, min, max, fallback);
}

float StoredRange::Nearest(std::string_view key, float value, float min, float max, float fallback) {
    // NaN must be tested first: both comparisons below are false for it, so it would be returned
    // as valid. Infinity needs no such test and becomes max.
    if (std::isnan(value)) return Report(key, value, min, max, fallback);
    if (value < min) return Report(key, value, min, max, min);
    if (value > max) return Report(key, value, min, max, max);
    return value;
}

void StoredRange::ForgetReports() { Reported().clear(); }
