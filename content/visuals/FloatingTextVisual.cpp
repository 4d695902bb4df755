/*
 * Draws a rising world label in screen space, with a coin beside it that shares its size and
 * fading.
 */
#include "content/visuals/FloatingTextVisual.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

void FloatingTextVisual::Draw(const eng::WorldPainter& wp) {
    const float t = progress();
    if (t >= 1.0f || text.empty()) return;
    const eng::Vec3 at = object().transform.position() + eng::Vec3{0, rise * t, 0};
    const eng::ScreenPoint p = wp.Project(at);
    if (p.behind) return;
    // Opaque for the first 60 percent, then a linear fade: t = 0.8 gives half opacity.
    const auto alpha = static_cast<uint8_t>(255.0f * (t < 0.6f ? 1.0f : (1.0f - t) / 0.4f));
    // Grows from 0.7 to 1.0 of the size and meets the constant part without a jump at t = 0.15.
    const float size = pixelSize * (t < 0.15f ? 0.7f + 2.0f * t : 1.0f);
    const eng::Vec2 box = wp.painter().MeasureText(text, size);
    // A coin disc left of the amount.
    const eng::Vec2 coin{p.position.x - box.x * 0.5f - size * 0.45f, p.position.y};
    wp.painter().FillCircle(coin, size * 0.36f, eng::Color::Rgb(0xb45309, alpha));
    wp.painter().FillCircle(coin, size * 0.29f, eng::Color::Rgb(0xfacc15, alpha));
    wp.painter().DrawText(text, {p.position.x + size * 0.15f, p.position.y}, size, color.WithAlpha(alpha),
                          {eng::HAlign::Center, eng::VAlign::Middle}, eng::Color::Rgb(0x422006, alpha), size * 0.1f);
}
