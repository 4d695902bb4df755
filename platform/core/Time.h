#pragma once
#include <cstdint>

namespace eng {

// Frame clock. Scaled time follows timeScale (0 while an advert covers the
// game); unscaled time always follows the frame. Seconds throughout.
struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real (or simulated) seconds of this frame
    float timeScale = 1;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    int64_t frameCount = 0;
    // Physics runs on this fixed step of scaled time.
    static constexpr float fixedDeltaTime = 0.02f;

    void Advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
    }
};

}  // namespace eng
