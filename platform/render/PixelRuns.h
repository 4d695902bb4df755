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
    static uint32_t Over(uint32_t below, Color source);
    static void Over(uint32_t* pixels, int count, Color source);
    // As its rectangle fill blends, per byte (the alpha byte with a):
    //     out = below * (255 - a) / 255 + source * a / 255
    static void Fill(uint32_t* pixels, int count, Color source);
};

}  // namespace eng
