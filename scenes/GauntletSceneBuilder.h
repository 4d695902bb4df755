#pragma once

namespace eng {
class Scene;
}

// The gauntlet scene. Until the gauntlet mode lands it holds only a notice
// and a way back (given by the scene catalogue), so a load of index 2 is never a dead end.
class GauntletSceneBuilder {
public:
    // `backScene`: the scene index the way back loads.
    static void Build(eng::Scene& scene, int backScene);
};
