#pragma once
#include "platform/core/Math.h"
#include "platform/render/Visual.h"

// A rounded tile lying on the ground: board slots, enemy pads, markers.
class TileVisual : public eng::Visual {
public:
    float size = 1.4f;
    float cornerRadius = 0.25f;
    eng::Color fill = eng::Color::Rgb(0x2e3a6e);
    eng::Color edge = eng::Color::Rgb(0x46559a);
    bool round = false;  // a disc instead of a square
    TileVisual() {
        order = Decal;
        cacheable = true;
    }
    void Draw(const eng::WorldPainter& wp) override;
};
