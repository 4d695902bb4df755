#pragma once
#include "platform/core/Math.h"

namespace eng {

// The game's logical resolution: everything is laid out in these reference
// pixels (origin top-left, y down).
constexpr Vec2 kReferenceSize{540.0f, 960.0f};

// Maps reference pixels to output pixels with a uniform scale and an offset
// that centres the reference area in the output ("scaled to fit",
// letterboxed on the longer side).
struct ViewTransform {
    float scale = 1.0f;
    Vec2 offset;

    static ViewTransform Fit(Vec2 reference, Vec2 output);

    Vec2 ToOutput(Vec2 p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
    Vec2 ToReference(Vec2 p) const { return {(p.x - offset.x) / scale, (p.y - offset.y) / scale}; }
    Rect ToOutputRect(Rect r) const { return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale}; }
};

}  // namespace eng
