/*
 * Default shapes built from the painter's own virtual primitives, so an implementation gets them
 * without extra code.
 */
#include "platform/render/Painter.h"

#include <algorithm>

namespace eng {

void Painter::FillRectGradient(Rect rect, Color top, Color bottom) {
    ColoredVertex tl{{rect.x, rect.y}, top};
    ColoredVertex tr{{rect.x + rect.w, rect.y}, top};
    ColoredVertex bl{{rect.x, rect.y + rect.h}, bottom};
    ColoredVertex br{{rect.x + rect.w, rect.y + rect.h}, bottom};
    // Two triangles sharing the diagonal from top-left to bottom-right; interpolating the vertex
    // colours makes the gradient.
    const ColoredVertex quad[6] = {tl, tr, br, tl, br, bl};
    FillTriangles(quad);
}

void Painter::FillRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
    const size_t n = std::min(outer.size(), inner.size());
    for (size_t i = 0; i < n; ++i) {
        // Wraps around, so with four pairs the last quad joins pair 3 to pair 0.
        const size_t j = (i + 1) % n;
        const Vec2 quad[4] = {inner[i], outer[i], outer[j], inner[j]};
        FillPolygon(quad, color);
    }
}

}  // namespace eng
