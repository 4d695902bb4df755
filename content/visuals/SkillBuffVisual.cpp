/*
 * Draws the mark of a cast skill on its target, with one routine per kind and a shared progress
 * value that fades each of them out. World-space discs and rings are combined with details painted
 * on the screen, which are skipped when their projected point is behind the camera.
 */
#include "content/visuals/SkillBuffVisual.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace {
// Needs t between 0 and 1, as it does not clamp; Draw returns before t reaches 1.
uint8_t Fade(float t, float peak) { return static_cast<uint8_t>(peak * (1.0f - t)); }
}  // namespace

void SkillBuffVisual::Draw(const eng::WorldPainter& wp) {
    const float t = progress();
    if (t >= 1.0f) return;
    const eng::Vec3 c = object().transform.position() + eng::Vec3{0, 0.35f, 0};
    switch (kind) {
        case Kind::ice: DrawIce(wp, c, t); break;
        case Kind::heal: DrawHeal(wp, c, t); break;
        case Kind::rage: DrawRage(wp, c, t); break;
    }
}

void SkillBuffVisual::DrawIce(const eng::WorldPainter& wp, eng::Vec3 c, float t) const {
    wp.FillFlatCircle(c, radius, eng::Color::Rgb(0x7dd3fc, Fade(t, 170)), 28);
    wp.StrokeFlatCircle(c, radius * (1.0f + 0.25f * t), 0.08f, eng::Color::Rgb(0xe0f2fe, Fade(t, 255)));
    const eng::ScreenPoint p = wp.Project(c);
    if (p.behind) return;
    const float r = radius * wp.Scale(c);
    for (int k = 0; k < 6; ++k) {
        const float a = 60.0f * static_cast<float>(k) * eng::kDeg2Rad;
        // The vertical part is squashed to 0.55 so that the spokes seem to lie on the disc: at 60
        // degrees the offset is 0.5 r across and about 0.48 r down the screen.
        const eng::Vec2 d{std::cos(a) * r, std::sin(a) * r * 0.55f};
        wp.painter().Line(p.position, p.position + d, 3.0f, eng::Color::Rgb(0xf0f9ff, Fade(t, 240)));
    }
}

void SkillBuffVisual::DrawHeal(const eng::WorldPainter& wp, eng::Vec3 c, float t) const {
    for (int ring = 0; ring < 3; ++ring) {
        // The rings keep 0.3 units between them and rise together by 0.6, so the lowest ends where
        // the third began.
        const float lift = 0.6f * t + 0.3f * static_cast<float>(ring);
        wp.StrokeFlatCircle(c + eng::Vec3{0, lift, 0}, radius * (0.6f + 0.5f * t), 0.07f,
                            eng::Color::Rgb(0x4ade80, Fade(t, 230)));
    }
    const eng::ScreenPoint p = wp.Project(c + eng::Vec3{0, 0.8f + t, 0});
    if (p.behind) return;
    // The plus has a fixed size on screen, two bars of 18 by 6, and does not scale with distance
    // as the ice spokes do.
    const float s = 9.0f;
    const eng::Color plus = eng::Color::Rgb(0x22c55e, Fade(t, 255));
    wp.painter().FillRect({p.position.x - s, p.position.y - s / 3, 2 * s, 2 * s / 3}, plus);
    wp.painter().FillRect({p.position.x - s / 3, p.position.y - s, 2 * s / 3, 2 * s}, plus);
}

void SkillBuffVisual::DrawRage(const eng::WorldPainter& wp, eng::Vec3 c, float t) const {
    // Swings between 0.7 and 1.0, nearly three times over the effect. The disc therefore peaks at
    // 1.15 radii and stays inside the steady ring at 1.25.
    const float pulse = 0.85f + 0.15f * std::sin(t * 18.0f);
    wp.FillFlatCircle(c, radius * 1.15f * pulse, eng::Color::Rgb(0xef4444, Fade(t, 150)), 28);
    wp.StrokeFlatCircle(c, radius * 1.25f, 0.1f, eng::Color::Rgb(0xfb923c, Fade(t, 230)));
}
