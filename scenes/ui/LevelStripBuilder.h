#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The six-node strip of the boss cycle ("LevelProgressionUI", nodes
// "levelNode0".."levelNode5", glow "selectedNodeGlow") with the current and
// next level numbers at its ends.
class LevelStripBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& hud, UIManager& ui);
};
