#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;
class GameManager;
class SkillCaster;

// The main tutorial's overlays under "TutorialPanel": "circleMask" (dark
// everywhere but a circle round the buy button), "spawnHand", "fightHand",
// "mergeHand" (drags one spinner onto its twin), the cast lesson
// "castAbilityParent" (a hand on the first card) and "castAbilityTextPopUp";
// and "MissionTutHand", pressed to dismiss.
class TutorialBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& popups, UIManager& ui, GameManager& gm, SkillCaster& caster);
};
