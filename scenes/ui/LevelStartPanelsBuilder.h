#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The level-start announcements: "BossLevelPanel" (skip "BossLevelSkipButton")
// and "HardLevelPanel" (skip "HardLevelSkipButton"), both hidden; each
// blocks the board while it shows.
class LevelStartPanelsBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& canvas, UIManager& ui);
};
