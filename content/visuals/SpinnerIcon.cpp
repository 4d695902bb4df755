/*
 * Turns a spinner template into a self-contained draw function: Of() copies the values it needs
 * into a closure, and DrawIcon later paints them back to front, blades first, then the stacked
 * discs and the number.
 */
#include "content/visuals/SpinnerIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/SpinnerCatalog.h"
#include "platform/render/Painter.h"

namespace {

// Rotates p about the origin, so points must be turned before the centre is added.
eng::Vec2 Turn(eng::Vec2 p, float degrees) {
    const float a = degrees * eng::kDeg2Rad, c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

void DrawIcon(eng::Painter& painter, eng::Rect rect, int blades, int level, eng::Color primary, eng::Color secondary) {
    const eng::Vec2 c = rect.Center();
    // The farthest blade point lies at 1.12 r, about 0.47 of the shorter side, so the blades stay
    // inside the rectangle at any angle.
    const float r = std::min(rect.w, rect.h) * 0.42f;
    const std::array<eng::Vec2, 5> blade{{{0.40f, -0.20f}, {0.98f, -0.30f}, {1.12f, -0.02f}, {1.0f, 0.16f}, {0.40f, 0.22f}}};
    const float step = 360.0f / static_cast<float>(blades);
    for (int k = 0; k < blades; ++k) {
        std::array<eng::Vec2, 5> pts;
        // Three blades give a step of 120 and land at -30, 90 and 210 degrees.
        for (size_t i = 0; i < blade.size(); ++i) pts[i] = c + Turn(blade[i] * r, -30.0f + step * static_cast<float>(k));
        painter.FillPolygon(pts, primary.Scaled(0.55f));
    }
    painter.FillCircle(c, r * 0.74f, eng::Color::Rgb(0x111827));
    painter.FillCircle(c, r * 0.68f, secondary.Scaled(0.9f));
    painter.FillCircle(c, r * 0.52f, primary);
    const float px = std::max(12.0f, r * 0.8f);
    painter.DrawText(std::to_string(level), c, px, eng::Color::Rgb(0xffffff), {eng::HAlign::Center, eng::VAlign::Middle},
                     eng::Color::Rgb(0x111827), px * 0.12f);
}

}  // namespace

std::function<void(eng::Painter&, eng::Rect)> SpinnerIcon::Of(const SpinnerTemplate& t) {
    // Capturing the fields rather than t lets the function outlive the template it was made from.
    return [blades = t.blades, level = t.level, primary = t.primary, secondary = t.secondary](eng::Painter& p,
                                                                                              eng::Rect r) {
        DrawIcon(p, r, blades, level, primary, secondary);
    };
}
