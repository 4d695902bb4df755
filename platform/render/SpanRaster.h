#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/PixelImage.h"

namespace eng {

// Untextured triangles and pixel rows written straight into an image, with
// the pixels the windowing library's software renderer gives for the same
// calls: corners truncated to whole pixels, pixel centres inside by the
// top-left rule, colours interpolated per pixel and truncated, and blending
// with its 8-bit arithmetic. That renderer blends each translucent triangle
// through a temporary image of its bounding box; here a row stops at the
// triangle's far edge and nothing is allocated.
class SpanRaster {
public:
    // Draws into `image` within `clip` (clamped to the image).
    SpanRaster(const PixelImage& image, PixelBox clip);

    void Triangle(const ColoredVertex& a, const ColoredVertex& b, const ColoredVertex& c, bool blend);
    // Pixels [x0, x1) of row y in one colour.
    void Row(int y, int x0, int x1, Color color, bool blend);
    // A rectangle as the library's rectangle fill draws it: the corner and
    // the size truncated to whole pixels (at least one), blended by its own
    // arithmetic (colour premultiplied, both shares divided by 255).
    void Box(float x, float y, float w, float h, Color color, bool blend);

    // One pixel blended over `dst` as the library blends a translucent
    // source over a 32-bit target (also its top byte).
    static uint32_t Blend(uint32_t dst, Color src);

private:
    uint32_t Pack(Color c) const;

    PixelImage image_;
    PixelBox clip_;
};

}  // namespace eng
