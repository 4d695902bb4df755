#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;
class SkillManager;

// "SkillUnlockPanel": the new skill's card with its glow and shine, its
// description, and the confirm button "okButton".
class SkillUnlockPanelBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& canvas, UIManager& ui, SkillManager& skills);
};
