#pragma once

namespace eng {
class Scene;
}

// The gauntlet scene. Until the gauntlet mode lands it holds only a notice
// and a way back, so a load of index 2 is never a dead end.
class GauntletSceneBuilder {
public:
    static void Build(eng::Scene& scene);
};
