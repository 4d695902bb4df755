#pragma once
#include <string>

#include "content/visuals/EffectVisuals.h"

// A label in the world (the coin reward of a hit): drawn at the projected
// point, rising and fading over its duration.
class FloatingTextVisual : public TimedEffectVisual {
public:
    std::string text;
    float rise = 1.0f;        // world units over the duration
    float pixelSize = 30.0f;  // reference pixels
    eng::Color color = eng::Color::Rgb(0xfde047);
    FloatingTextVisual() { order = Overlay; }
    void Draw(const eng::WorldPainter& wp) override;
};
