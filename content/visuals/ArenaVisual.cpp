#include "content/visuals/ArenaVisual.h"

#include "platform/core/Object.h"

void ArenaVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Vec3 c = object().transform.position();
    // Outer glow first, then the floor on top of it.
    wp.FillFlatCircle(c, radius + 0.55f, eng::Color::Rgb(0x3d1d6e), 64);
    wp.FillFlatCircle(c, radius + 0.25f, eng::Color::Rgb(0x7c3aed), 64);
    wp.FillFlatCircle(c, radius, eng::Color::Rgb(0x1b1f3a), 64);
    wp.FillFlatCircle(c, radius * 0.72f, eng::Color::Rgb(0x22284a), 56);
    wp.StrokeFlatCircle(c, radius * 0.72f, 0.06f, eng::Color::Rgb(0x313a66), 56);
    wp.FillFlatCircle(c, radius * 0.18f, eng::Color::Rgb(0x2b3360), 32);
    wp.StrokeFlatCircle(c, radius - 0.05f, 0.12f, eng::Color::Rgb(0xc4b5fd), 72);
}
