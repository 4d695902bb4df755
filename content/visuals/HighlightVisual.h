#pragma once
#include "platform/core/Math.h"
#include "platform/render/Visual.h"

// The glow under a merge partner while a spinner is dragged: a pulsing gold
// disc and ring on the floor.
class HighlightVisual : public eng::Visual {
public:
    float radius = 0.7f;
    eng::Color color = eng::Color::Rgb(0xfacc15);
    HighlightVisual() { order = Decal; }
    void OnEnable() override { age_ = 0; }
    void Update() override;
    void Draw(const eng::WorldPainter& wp) override;

private:
    float age_ = 0;
};
