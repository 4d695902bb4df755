#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;
class GameManager;

// The main scene's skills (panel, unlock panel), the bonus offer's canvas,
// the collection and the tutorial.
class SkillsAndMetaBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& safeArea, eng::Object& hud, eng::Object& popups, UIManager& ui,
                      GameManager& gm);
};
