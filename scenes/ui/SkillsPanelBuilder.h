#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class SkillCaster;

// The fight's skills panel "SkillCaster": the cards "freezeCard", "healCard",
// "frenzyCard" along the bottom, each filling as hits charge it and pulsing
// when ready; locked ones show the level that unlocks them.
class SkillsPanelBuilder {
public:
    static SkillCaster& Build(eng::Scene& scene, eng::Object& safeArea);
};
