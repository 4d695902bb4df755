#pragma once

// The game's one tap feedback: a 50 ms pulse while the "Vibration" switch is
// on and the device is a phone.
class VibratePop {
public:
    static constexpr int kPulseMilliseconds = 50;
    static void Vibrate();
};
