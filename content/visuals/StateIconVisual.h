#pragma once
#include "platform/render/Visual.h"

namespace eng {
class Object;
}

// The icon of a timed state above a fighter: a snowflake (frozen) or a
// flame (frenzy) on a round badge. It follows `follow` at `height` and hides
// itself (back to its pool) when `remaining` runs out.
class StateIconVisual : public eng::Visual {
public:
    int kind = 0;  // StateIconKind
    const eng::Object* follow = nullptr;
    float height = 1.5f;
    float remaining = 0;  // game seconds
    StateIconVisual() { order = Overlay; }
    void LateUpdate() override;
    void Draw(const eng::WorldPainter& wp) override;
};
