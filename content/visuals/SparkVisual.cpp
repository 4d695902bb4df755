/*
 * Paints a burst that grows and fades as progress() runs from 0 to 1: a flat core on the world
 * plane, then streaks drawn in screen space around the projected centre.
 */
#include "content/visuals/SparkVisual.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

void SparkVisual::Draw(const eng::WorldPainter& wp) {
    const float t = progress();
    // Stopping at 1 also keeps the alpha below from going negative, which a uint8_t cannot hold.
    if (t >= 1.0f) return;
    const eng::Vec3 c = object().transform.position() + eng::Vec3{0, 0.3f, 0};
    const auto fade = static_cast<uint8_t>(255.0f * (1.0f - t));
    if (t < 0.4f) wp.FillFlatCircle(c, radius * (0.35f + t), eng::Color::Rgb(0xfff7cc, fade), 20);
    constexpr int kStreaks = 8;
    const eng::ScreenPoint centre = wp.Project(c);
    if (centre.behind) return;
    const float px = wp.Scale(c);
    for (int k = 0; k < kStreaks; ++k) {
        // The k % 3 term shifts streaks by 0, 11 or 22 degrees, so the 45 degree spacing looks
        // uneven.
        const float a = (360.0f / kStreaks * static_cast<float>(k) + 11.0f * static_cast<float>(k % 3)) * eng::kDeg2Rad;
        const float inner = radius * px * (0.2f + t * 0.9f), outer = radius * px * (0.45f + t * 1.3f);
        const eng::Vec2 dir{std::cos(a), std::sin(a)};
        wp.painter().Line(centre.position + dir * inner, centre.position + dir * outer, 3.0f * (1.0f - t) + 1.0f,
                          eng::Color::Rgb(k % 2 ? 0xfb923c : 0xfde047, fade));
    }
}
