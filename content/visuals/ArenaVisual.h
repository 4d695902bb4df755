#pragma once
#include "platform/render/Visual.h"

// The round arena floor: a dark disc, concentric bands and a glowing rim.
class ArenaVisual : public eng::Visual {
public:
    float radius = 6.5f;
    // The palette: the floor's middle, its outer band, the rim and its glow.
    eng::Color floor = eng::Color::Rgb(0x22284a);
    eng::Color band = eng::Color::Rgb(0x1b1f3a);
    eng::Color rim = eng::Color::Rgb(0x7c3aed);
    eng::Color glow = eng::Color::Rgb(0x3d1d6e);
    eng::Color edge = eng::Color::Rgb(0xc4b5fd);
    ArenaVisual() {
        order = Floor;
        cacheable = true;
    }
    void Draw(const eng::WorldPainter& wp) override;
};
