#pragma once

namespace eng {
class Object;
}
class HealthBar;

// The health bar child of a fighter: the bar node and its fill node, drawn
// flat to the screen `height` world units above the fighter.
class HealthBarBuilder {
public:
    static constexpr float kDefaultWidth = 56.0f;  // reference pixels
    static HealthBar& Add(eng::Object& fighter, float height, float width = kDefaultWidth);
};
