#pragma once
#include "platform/render/Visual.h"

// One piece of an experience shard: a small glowing crystal standing on the
// arena floor, its faces turning with the object's yaw.
class XPShardVisual : public eng::Visual {
public:
    float size = 0.28f;  // world units, tip to tip across
    XPShardVisual() { order = Effect; }
    void Draw(const eng::WorldPainter& wp) override;
};
