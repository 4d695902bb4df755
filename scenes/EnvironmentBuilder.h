#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// Builds the arena environment (floor, the three slot lists, markers) from the
// board layout, under one root carrying the EnvironmentManager.
class EnvironmentBuilder {
public:
    // Highlight markers: one fewer than the player slots, since the dragged
    // spinner itself needs none.
    static eng::Object& Build(eng::Scene& scene);
};
