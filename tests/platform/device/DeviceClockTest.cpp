#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/Device.h"

using eng::DateTime;
using eng::Device;

namespace {

const DateTime kStart{2026, 12, 31, 23, 59, 58};

double Seconds(const DateTime& t) { return t.ToEpochSeconds(); }

TEST(DeviceClockTest, SimulatedClockMovesOnlyByAdvance) {
    Device device;
    device.UseSimulatedClock(true);
    device.SetClockUtc(kStart);
    EXPECT_EQ(device.NowUtc(), kStart);
    for (int i = 0; i < 150; ++i) device.AdvanceClock(0.02);
    EXPECT_EQ(device.NowUtc(), (DateTime{2027, 1, 1, 0, 0, 1}));

    device.SetUtcOffsetSeconds(-5 * 3600);
    EXPECT_EQ(device.NowLocal(), (DateTime{2026, 12, 31, 19, 0, 1}));
    device.SetUtcOffsetSeconds(2 * 3600);
    EXPECT_EQ(device.NowLocal(), (DateTime{2027, 1, 1, 2, 0, 1}));
    device.AdvanceClock(std::nan(""));
    EXPECT_EQ(device.NowUtc(), (DateTime{2027, 1, 1, 0, 0, 1}));
}

// The real clock reads the system clock; the checks allow for the test's own
// running time rather than depending on what the time is.
TEST(DeviceClockTest, RealClockFollowsTheSystemFromTheSetTime) {
    Device device;
    device.SetClockUtc(kStart);
    device.AdvanceClock(3600);  // frame time must not move a real clock
    const double drift = Seconds(device.NowUtc()) - Seconds(kStart);
    EXPECT_GE(drift, 0.0);
    EXPECT_LT(drift, 5.0);

    device.UseSimulatedClock(true);  // switching keeps the reading
    EXPECT_LT(std::fabs(Seconds(device.NowUtc()) - Seconds(kStart)), 5.0);
    device.SetClockUtc(kStart);
    device.AdvanceClock(60);
    device.UseSimulatedClock(false);
    EXPECT_LT(std::fabs(Seconds(device.NowUtc()) - Seconds(kStart) - 60), 5.0);
}

}  // namespace
