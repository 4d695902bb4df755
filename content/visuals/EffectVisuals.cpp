/*
 * Plays the timed effects: Update adds game time to an age, and each Draw turns the resulting
 * progress from 0 to 1 into sizes and opacities. A finished effect draws nothing until Restart
 * sets the age back.
 */
#include "content/visuals/EffectVisuals.h"

#include <array>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {
// The clamp keeps the opacity at 0 when a scaled progress runs past 1.
uint8_t Fade(float t, float peak) { return static_cast<uint8_t>(eng::Clamp01(1.0f - t) * peak); }
// Fast at first, then slowing: half the time gives 0.75 of the way.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

void TimedEffectVisual::Update() { age_ += engine().time.deltaTime; }

void PuffVisual::Draw(const eng::WorldPainter& wp) {
    const float t = progress();
    if (t >= 1.0f) return;
    const eng::Vec3 c = object().transform.position();
    const float spread = radius * EaseOut(t);
    // The core flash is over in the first fifth of the effect.
    if (t < 0.2f) wp.FillFlatCircle(c, radius * (0.4f + t * 2.0f), eng::Color::Rgb(0xffffff, Fade(t * 5, 200)), 24);
    constexpr int kBalls = 8;
    for (int k = 0; k < kBalls; ++k) {
        const float a = (360.0f / kBalls * static_cast<float>(k) + 20.0f) * eng::kDeg2Rad;
        const eng::Vec3 at = c + eng::Vec3{std::cos(a) * spread, 0, std::sin(a) * spread};
        const float size = radius * 0.28f * (1.0f - 0.6f * t);
        wp.FillFlatCircle(at, size, tint.WithAlpha(Fade(t, 230)), 16);
    }
    wp.StrokeFlatCircle(c, spread * 1.1f, 0.06f, eng::Color::Rgb(0xffffff, Fade(t, 160)), 32);
}

void MergeFlashVisual::Draw(const eng::WorldPainter& wp) {
    const float t = progress();
    if (t >= 1.0f) return;
    const eng::Vec3 c = object().transform.position();
    if (t < 0.25f) wp.FillFlatCircle(c, radius * (0.6f + t * 2.4f), eng::Color::Rgb(0xffffff, Fade(t * 4, 235)), 32);
    // The ring grows from 0.5 to 1.7 radii and stays ahead of the ray tips, which go from 0.4 to
    // 1.5.
    const float ring = radius * (0.5f + 1.2f * EaseOut(t));
    wp.StrokeFlatCircle(c, ring, 0.12f * (1.0f - t) + 0.02f, eng::Color::Rgb(0xfacc15, Fade(t, 255)), 40);
    constexpr int kRays = 10;
    for (int k = 0; k < kRays; ++k) {
        const float len = radius * (0.4f + 1.1f * EaseOut(t));
        const std::array<eng::Vec2, 3> ray{{{len * 0.55f, -0.05f}, {len, 0}, {len * 0.55f, 0.05f}}};
        // Ten rays at 36 degrees fill the circle, and the whole star turns by up to 40 degrees as
        // it plays.
        wp.FillFlatPolygon(c, ray, 36.0f * static_cast<float>(k) + t * 40.0f, eng::Color::Rgb(0xfff7c2, Fade(t, 220)));
    }
}
