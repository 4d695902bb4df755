#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Object;
}

// A fighter's health bar on a child object above it. The fill is the
// horizontal scale of `fillParent`; the bar is tilted about the world's x
// axis every frame to face the camera.
class HealthBar : public eng::Component {
public:
    // Bar colours by side (player spinners; enemies and bosses).
    static constexpr eng::Color kPlayerColor = eng::Color::Rgb(0x22c55e);
    static constexpr eng::Color kEnemyColor = eng::Color::Rgb(0xef4444);

    eng::Object* fillParent = nullptr;
    eng::Color healthSprite = kPlayerColor;  // the fill's colour

    void UpdateHealthBar(float percentage);
    void InitializeHealthBar(eng::Color colour) { healthSprite = colour; }
    float fill() const;
    void LateUpdate() override;
};
