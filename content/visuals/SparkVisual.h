#pragma once
#include "content/visuals/EffectVisuals.h"

// A hit spark: a hot white core and short orange streaks flying outwards.
class SparkVisual : public TimedEffectVisual {
public:
    float radius = 0.6f;
    void Draw(const eng::WorldPainter& wp) override;
};
