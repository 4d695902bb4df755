#pragma once
#include "platform/render/Visual.h"

// The round arena floor: a dark disc, concentric bands and a glowing rim.
class ArenaVisual : public eng::Visual {
public:
    float radius = 6.5f;
    ArenaVisual() {
        order = Floor;
        cacheable = true;
    }
    void Draw(const eng::WorldPainter& wp) override;
};
