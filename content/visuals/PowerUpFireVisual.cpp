/*
 * Draws the mark of a fired power-up in two parts that share one progress value: a shape chosen by
 * kind, then a glyph in a disc above it. Most shapes are painted in screen space around the
 * projected point, so they face the viewer; the ring alone lies flat in the world.
 */
#include "content/visuals/PowerUpFireVisual.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace {
// There is no clamp here, so t must lie between 0 and 1. Draw ensures this by returning at 1, and
// the flash divides by 0.3 only while t is below it.
uint8_t Fade(float t, float peak) { return static_cast<uint8_t>(peak * (1.0f - t)); }
eng::Color With(eng::Color c, uint8_t a) { return {c.r, c.g, c.b, a}; }
}  // namespace

void PowerUpFireVisual::Draw(const eng::WorldPainter& wp) {
    const float t = progress();
    if (t >= 1.0f) return;
    const eng::Vec3 c = object().transform.position() + eng::Vec3{0, 0.4f, 0};
    DrawKind(wp, c, t);
    DrawGlyph(wp, c, t);
}

void PowerUpFireVisual::DrawKind(const eng::WorldPainter& wp, eng::Vec3 c, float t) const {
    const eng::ScreenPoint p = wp.Project(c);
    if (p.behind) return;
    // Turns the world radius into a screen length at this depth, so the painted shapes shrink with
    // distance like the fighter does.
    const float r = radius * wp.Scale(c);
    eng::Painter& painter = wp.painter();
    switch (kind) {
    case Kind::burst:
        // A white flash, then rays in the power-up's colour.
        if (t < 0.3f) painter.FillCircle(p.position, r * (0.5f + t), eng::Color::Rgb(0xffffff, Fade(t / 0.3f, 230)));
        for (int k = 0; k < 10; ++k) {
            const float a = static_cast<float>(k) * 36.0f * eng::kDeg2Rad;
            const eng::Vec2 d{std::cos(a), std::sin(a)};
            // Both ends of a ray move outwards, the outer one faster: it spans 0.4 to 0.9 r at the
            // start and nears 0.8 to 1.7 r at the end, while the line thins from 5 to 1.
            painter.Line(p.position + d * (r * 0.4f * (1 + t)), p.position + d * (r * (0.9f + 0.8f * t)), 4.0f * (1 - t) + 1,
                         With(color, Fade(t, 255)));
        }
        break;
    case Kind::blur:
        for (int k = 1; k <= 3; ++k) {
            // Three pairs of discs drift apart to both sides. The outer ones are fainter, with
            // starting opacities of 110, 55 and 36.
            const float shift = r * 0.35f * static_cast<float>(k) * (0.5f + t);
            painter.FillCircle(p.position + eng::Vec2{-shift, 0}, r * 0.55f, With(color, Fade(t, 110.0f / static_cast<float>(k))));
            painter.FillCircle(p.position + eng::Vec2{shift, 0}, r * 0.55f, With(color, Fade(t, 110.0f / static_cast<float>(k))));
        }
        break;
    case Kind::bolts:
        for (int k = 0; k < 4; ++k) {
            const float a = (static_cast<float>(k) * 90.0f + 25.0f) * eng::kDeg2Rad;
            eng::Vec2 from = p.position;
            for (int seg = 1; seg <= 4; ++seg) {
                const float len = r * 0.45f * static_cast<float>(seg) * (0.8f + t);
                // Alternate joints are pushed to opposite sides of the bolt's direction, which
                // makes the zigzag. Each segment starts where the last one ended, the first at the
                // centre.
                const float wobble = (seg % 2 ? 1.0f : -1.0f) * r * 0.18f;
                const eng::Vec2 to = p.position + eng::Vec2{std::cos(a) * len - std::sin(a) * wobble, std::sin(a) * len + std::cos(a) * wobble};
                painter.Line(from, to, 3.5f, With(color, Fade(t, 255)));
                from = to;
            }
        }
        break;
    case Kind::veil:
        painter.FillCircle(p.position, r * 1.1f, With(color, Fade(t, 120)));
        painter.FillCircle(p.position, r * 0.7f, eng::Color::Rgb(0xffffff, Fade(t, 70)));
        break;
    case Kind::drops:
        for (int k = 0; k < 5; ++k) {
            const float x = (static_cast<float>(k) - 2) * r * 0.35f;
            // The odd drops sit a further 0.2 r off, so the five do not form a straight row.
            const float y = -r * (0.3f + 0.9f * t) - static_cast<float>(k % 2) * r * 0.2f;
            painter.FillCircle(p.position + eng::Vec2{x, y}, r * 0.14f, With(color, Fade(t, 240)));
        }
        break;
    case Kind::ring:
        // This call takes world units, hence `radius` and not the screen length r.
        wp.StrokeFlatCircle(c, radius * (0.5f + 1.2f * t), 0.12f, With(color, Fade(t, 255)));
        break;
    }
}

void PowerUpFireVisual::DrawGlyph(const eng::WorldPainter& wp, eng::Vec3 c, float t) const {
    // An empty glyph leaves out the disc as well.
    if (glyph.empty()) return;
    // Projected again because the glyph has its own height, which climbs from 1.2 to 2.0 above the
    // shape's centre.
    const eng::ScreenPoint p = wp.Project(c + eng::Vec3{0, 1.2f + 0.8f * t, 0});
    if (p.behind) return;
    // Pops up from nothing to full size in the first 15 percent, about 0.1 seconds at the default
    // duration.
    const float size = 26.0f * (t < 0.15f ? t / 0.15f : 1.0f);
    wp.painter().FillCircle(p.position, size * 0.75f, With(color, Fade(t, 235)));
    wp.painter().DrawText(glyph, p.position, size, eng::Color::Rgb(0xffffff, Fade(t, 255)),
                          {eng::HAlign::Center, eng::VAlign::Middle}, eng::Color::Rgb(0x1c1630, Fade(t, 255)), 1.5f);
}
