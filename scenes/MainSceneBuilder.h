#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// The main scene: the level controller, the cameras and the main interface.
// The arena and the board belong to the environment kept from the boot.
class MainSceneBuilder {
public:
    static void Build(eng::Scene& scene);
};
