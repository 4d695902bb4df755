#pragma once
#include <string>

#include "content/visuals/EffectVisuals.h"

// The short mark of a power-up that fired on a fighter: a shape of its kind
// (a critical hit's starburst, a dodge's after-images, a zap's bolts, a ghost
// form's pale veil, a heal's drops, a replacement's ring) and the power-up's
// glyph rising in a disc of its colour.
class PowerUpFireVisual : public TimedEffectVisual {
public:
    enum class Kind { burst = 0, blur = 1, bolts = 2, veil = 3, drops = 4, ring = 5 };
    Kind kind = Kind::burst;
    eng::Color color = eng::Color::Rgb(0xffffff);
    std::string glyph;
    float radius = 0.9f;

    PowerUpFireVisual() { duration = 0.7f; }
    void Draw(const eng::WorldPainter& wp) override;

private:
    void DrawKind(const eng::WorldPainter& wp, eng::Vec3 c, float t) const;
    void DrawGlyph(const eng::WorldPainter& wp, eng::Vec3 c, float t) const;
};
