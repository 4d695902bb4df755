#include "meta/MaskSpinner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Painter.h"

namespace {
constexpr int kRingSegments = 48;
const eng::Color kShade = eng::Color::Rgb(0x0b0e1f, 215);
}  // namespace

float MaskSpinner::RadiusAt(float share) const {
    const float p = std::clamp(share, 0.0f, 1.0f);
    return model.fillEnd + (1 - p) * (model.fillStart - model.fillEnd);
}

void MaskSpinner::Draw(eng::Painter& painter, eng::Rect rect) const {
    if (picture) {
        // A quarter-turn picture swap reads as a spin without a rotated blit.
        const float wobble = 0.04f * std::sin(angle * 3.14159f / 180.0f);
        const float grow = rect.w * wobble;
        picture(painter, {rect.x - grow, rect.y - grow, rect.w + 2 * grow, rect.h + 2 * grow});
    }
    // Everything outside the reveal circle is shaded: a ring from the radius
    // to the rectangle's corners.
    const eng::Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const float inner = std::max(revealRadius, 0.0f);
    // Only the model's own disc is shaded; around it the view shows through.
    const float outer = std::max(model.fillStart, model.fillEnd) + 4;
    if (inner >= outer) return;
    std::vector<eng::ColoredVertex> v;
    for (int i = 0; i < kRingSegments; ++i) {
        const float a0 = 6.2831853f * i / kRingSegments, a1 = 6.2831853f * (i + 1) / kRingSegments;
        const eng::Vec2 i0{c.x + inner * std::cos(a0), c.y + inner * std::sin(a0)};
        const eng::Vec2 i1{c.x + inner * std::cos(a1), c.y + inner * std::sin(a1)};
        const eng::Vec2 o0{c.x + outer * std::cos(a0), c.y + outer * std::sin(a0)};
        const eng::Vec2 o1{c.x + outer * std::cos(a1), c.y + outer * std::sin(a1)};
        for (eng::Vec2 p : {i0, o0, o1, i0, o1, i1}) v.push_back({p, kShade});
    }
    painter.PushClip(rect);
    painter.FillTriangles(v);
    painter.PopClip();
}
