#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

// Runs of 32-bit pixels (0xAARRGGBB) blended with one translucent colour by
// the windowing library's two arithmetics, four pixels at a time where the
// processor allows.
class PixelRuns {
public:
    // As it blends a translucent triangle's pixels, per byte (the alpha
    // byte with 255 for the source's value):
    //     out = (source * a >> 8) + (below * (255 - a) >> 8)
    static uint32_t Over(uint32_t below, Color source) {
        if (source.a == 0) return below;
        if (source.a == 255) return 0xFF000000u | uint32_t{source.r} << 16 | uint32_t{source.g} << 8 | source.b;
        return OverSource(source) + OverBelow(below, 255u - source.a);
    }
    static void Over(uint32_t* pixels, int count, Color source);
    // As its rectangle fill blends, per byte (the alpha byte with a):
    //     out = below * (255 - a) / 255 + source * a / 255
    static void Fill(uint32_t* pixels, int count, Color source);

    // Over's two shares: the source's of each byte, and the pixel below's
    // (two bytes to a word: no byte's product reaches into the next one;
    // the shares add up to 254 at most, so no byte carries either).
    static uint32_t OverSource(Color c) {
        const uint32_t rb = ((uint32_t{c.r} << 16 | c.b) * c.a >> 8) & 0x00FF00FFu;
        const uint32_t ag = ((0x00FF0000u | c.g) * c.a >> 8) & 0x00FF00FFu;
        return rb | ag << 8;
    }
    static uint32_t OverBelow(uint32_t below, uint32_t keep) {
        const uint32_t rb = ((below & 0x00FF00FFu) * keep >> 8) & 0x00FF00FFu;
        const uint32_t ag = (((below >> 8) & 0x00FF00FFu) * keep >> 8) & 0x00FF00FFu;
        return rb | ag << 8;
    }
};

}  // namespace eng
