#include "content/visuals/ArenaVisual.h"

#include "platform/core/Object.h"

void ArenaVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Vec3 c = object().transform.position();
    // Bands side by side instead of discs stacked on each other: the floor
    // covers most of the screen, and the software renderer pays per pixel
    // filled, so each pixel is filled once.
    constexpr float kGlow = 0.3f, kRim = 0.25f;  // world units outside the floor
    const float inner = radius * 0.72f;
    wp.StrokeFlatCircle(c, radius + kRim + kGlow * 0.5f, kGlow, glow, 64);
    wp.StrokeFlatCircle(c, radius + kRim * 0.5f, kRim, rim, 64);
    wp.StrokeFlatCircle(c, (radius + inner) * 0.5f, radius - inner, band, 64);
    wp.FillFlatCircle(c, inner, floor, 56);
    wp.StrokeFlatCircle(c, inner, 0.06f, eng::Color::Rgb(0x313a66), 56);
    wp.FillFlatCircle(c, radius * 0.18f, eng::Color::Rgb(0x2b3360), 32);
    wp.StrokeFlatCircle(c, radius - 0.05f, 0.12f, edge, 72);
}
