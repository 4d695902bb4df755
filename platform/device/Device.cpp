#include "platform/device/Device.h"

#include <cmath>

namespace eng {
namespace {

double SystemEpochSeconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
}

}  // namespace

Device::Device() : simulatedUtc_(SystemEpochSeconds()) {}

DateTime Device::NowUtc() const {
    return DateTime::FromEpochSeconds(simulated_ ? simulatedUtc_ : SystemEpochSeconds() + realOffset_);
}

DateTime Device::NowLocal() const {
    const double utc = simulated_ ? simulatedUtc_ : SystemEpochSeconds() + realOffset_;
    return DateTime::FromEpochSeconds(utc + utcOffsetSeconds_);
}

void Device::SetClockUtc(const DateTime& utc) {
    const double target = utc.ToEpochSeconds();
    if (simulated_) simulatedUtc_ = target;
    else realOffset_ = target - SystemEpochSeconds();
}

// A real clock advances by itself; adding frame time to it would count twice.
void Device::AdvanceClock(double seconds) {
    if (simulated_ && std::isfinite(seconds)) simulatedUtc_ += seconds;
}

// Switching keeps the current reading, so the game never sees time jump.
void Device::UseSimulatedClock(bool simulated) {
    if (simulated == simulated_) return;
    if (simulated) simulatedUtc_ = SystemEpochSeconds() + realOffset_;
    else realOffset_ = simulatedUtc_ - SystemEpochSeconds();
    simulated_ = simulated;
}

}  // namespace eng
