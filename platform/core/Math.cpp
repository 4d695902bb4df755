/*
 * Blends and scales 8-bit colours channel by channel.
 */
#include "platform/core/Math.h"

namespace eng {

Color Color::Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    auto mix = [t](uint8_t p, uint8_t q) {
        // Rounds to nearest: 200 towards 100 at 0.25 gives 175.
        return static_cast<uint8_t>(std::lround(p + (q - p) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Color Color::Scaled(float k) const {
    // Clamped before the cast, which truncates: 200 * 1.5 gives 255.
    auto s = [k](uint8_t v) { return static_cast<uint8_t>(Clamp(v * k, 0.0f, 255.0f)); };
    return {s(r), s(g), s(b), a};
}

}  // namespace eng
