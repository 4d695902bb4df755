/*
 * Maps linear progress to eased progress with one formula per curve. EaseValue clamps its input
 * first, so out-of-range time lands on an end value.
 */
#include "platform/core/TweenEase.h"

#include <cmath>

#include "platform/core/Math.h"

namespace eng {
namespace {

constexpr float kBack = 1.70158f;          // classic 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375. At t =
// 1/d the first gives n/(d*d) = 1, and the second starts from 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0) return 0;
    // The formula itself would end about 0.0005 above 1, so the end is returned exactly.
    if (t >= 1) return 1;
    constexpr float c4 = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // The negative square term wins early on and pulls the value below 0: t = 0.5 gives about
        // -0.09.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 - (kBack + 1) * u * u * u + kBack * u * u;
        case Ease::InOutBack: {
            const float c = kBackInOut;
            if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            const float v = 2 * t - 2;
            return (v * v * ((c + 1) * v + c) + 2) / 2;
        }
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

}  // namespace eng
