#pragma once
#include "platform/render/Visual.h"

class HealthBar;

// A fighter's health bar as the camera sees it: a screen-aligned bar at the
// projected point of its object, filled from the HealthBar beside it.
class HealthBarVisual : public eng::Visual {
public:
    float width = 56.0f;   // reference pixels at the board's usual distance
    float height = 8.0f;
    HealthBarVisual() { order = Overlay; }
    void Draw(const eng::WorldPainter& wp) override;
};
