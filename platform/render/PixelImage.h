#pragma once
#include <cstdint>

namespace eng {

// 32-bit pixels in memory, 0xAARRGGBB in each word (the top byte unused
// when `hasAlpha` is false), rows `pitch` words apart.
struct PixelImage {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // words from one row to the next
    bool hasAlpha = true;
};

// Whole pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

}  // namespace eng
