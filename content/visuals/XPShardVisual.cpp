/*
 * Paints a glow flat on the floor, then a diamond in screen space above it whose width follows the
 * object's yaw.
 */
#include "content/visuals/XPShardVisual.h"

#include <array>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

void XPShardVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Vec3 base = object().transform.position();
    // The glow keeps a fixed height of 0.02, even when the object itself is raised.
    wp.FillFlatCircle({base.x, 0.02f, base.z}, size * 0.9f, eng::Color::Rgb(0x22d3ee, 70), 16);
    const eng::ScreenPoint c = wp.Project(base + eng::Vec3{0, size * 1.2f, 0});
    // The glow is already painted here; this skips just the crystal, which needs a valid screen
    // position.
    if (c.behind) return;
    const float px = size * wp.Scale(base);
    // The turn narrows the crystal's front face, so it seems to spin.
    const float turn = std::cos(object().transform.yaw() * eng::kDeg2Rad);
    // Width goes from the full px at yaw 0 down to 0.45 px at yaw 90, so the crystal does not
    // vanish edge-on.
    const float w = px * (0.45f + 0.55f * std::abs(turn));
    const std::array<eng::Vec2, 4> outer = {eng::Vec2{c.position.x, c.position.y - px * 1.3f}, {c.position.x + w, c.position.y},
                                            {c.position.x, c.position.y + px * 1.3f}, {c.position.x - w, c.position.y}};
    wp.painter().FillPolygon(outer, eng::Color::Rgb(0x06b6d4));
    // One quarter of the diamond, between two neighbouring tips and the centre, is lit to suggest
    // a facet.
    const std::array<eng::Vec2, 3> lit = {outer[0], outer[1], c.position};
    wp.painter().FillPolygon(lit, eng::Color::Rgb(0xa5f3fc));
    wp.painter().FillCircle(c.position + eng::Vec2{-w * 0.3f, -px * 0.5f}, px * 0.18f, eng::Color::Rgb(0xffffff, 220));
}
