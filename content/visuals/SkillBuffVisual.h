#pragma once
#include "content/visuals/EffectVisuals.h"

// The one-second mark a cast skill leaves on each target: an icy disc with
// frost spokes (freeze), rising green rings (heal), a red glow with flame
// flicks (frenzy).
class SkillBuffVisual : public TimedEffectVisual {
public:
    enum class Kind { ice = 0, heal = 1, rage = 2 };
    Kind kind = Kind::ice;
    float radius = 0.8f;
    void Draw(const eng::WorldPainter& wp) override;

private:
    void DrawIce(const eng::WorldPainter& wp, eng::Vec3 c, float t) const;
    void DrawHeal(const eng::WorldPainter& wp, eng::Vec3 c, float t) const;
    void DrawRage(const eng::WorldPainter& wp, eng::Vec3 c, float t) const;
};
