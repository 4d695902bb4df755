#pragma once

namespace eng {
class Scene;
}

// The gauntlet scene: one wave of a run, on the shared arena in the
// gauntlet's own look, with its run controller, board and screens.
class GauntletSceneBuilder {
public:
    static void Build(eng::Scene& scene);
};
