/*
 * Draws a pulsing floor marker whose age runs in unscaled time, so it keeps beating when game time
 * is slowed or stopped.
 */
#include "content/visuals/HighlightVisual.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

void HighlightVisual::Update() { age_ += engine().time.unscaledDeltaTime; }

void HighlightVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Vec3 p = object().transform.position();
    const eng::Vec3 c{p.x, 0, p.z};
    const float pulse = 0.5f + 0.5f * std::sin(age_ * 7.0f);  // about 1.1 beats per second
    const float r = radius * (1.0f + 0.06f * pulse);
    // The pulse runs from 0 to 1, so the opacity stays between 120 and 200.
    wp.FillFlatCircle(c, r, color.WithAlpha(static_cast<uint8_t>(120 + 80 * pulse)), 36);
    wp.StrokeFlatCircle(c, r, 0.16f, eng::Color::Rgb(0xfff3a0), 40);
}
