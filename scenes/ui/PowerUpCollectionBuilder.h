#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// The gauntlet's power-up collection: its button beside the XP bar, the
// panel with a card per catalogue place, and the details view.
class PowerUpCollectionBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& canvas);
};
