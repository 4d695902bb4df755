#pragma once
#include <span>

#include "platform/render/Painter.h"
#include "platform/render/SpanRaster.h"

namespace eng {

// An indexed batch of triangles drawn as the library's software renderer
// draws one: two triangles in a row that share two corners and make an
// upright rectangle of one colour become that rectangle, filled blended by
// its rectangle fill (and blending stays on for the rest of the batch);
// every other triangle is rasterised as it is.
class SoftwareBatch {
public:
    static void Draw(SpanRaster& raster, std::span<const ColoredVertex> vertices, std::span<const int> indices, bool blend);
};

}  // namespace eng
