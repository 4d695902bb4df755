#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class GameManager;

// The main scene's dressing: the backgrounds behind the arena
// ("background0".."background4", one shown by the level index) and the
// win's confetti ("confetti", on the popup canvas).
class SceneDressingBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& popupCanvas, GameManager& gm);
};
