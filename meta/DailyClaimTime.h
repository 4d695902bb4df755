#pragma once
#include <optional>
#include <string>

namespace eng {
class Device;
}

// The stored time of the last daily claim. Written in an invariant form,
// ISO 8601 local time with its offset ("2026-12-24T13:05:00+01:00"); read
// also leniently in the device culture's local text older builds wrote.
class DailyClaimTime {
public:
    static std::string Format(double utcSeconds, int offsetSeconds);
    // Seconds since 1970 (UTC) of a stored text; nullopt when unreadable.
    static std::optional<double> Parse(const std::string& text, const eng::Device& device);
    // The device's local offset from UTC, in seconds.
    static int OffsetOf(const eng::Device& device);
};
