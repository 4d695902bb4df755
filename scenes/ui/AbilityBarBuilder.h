#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// The gauntlet's ability bar: three cards at the bottom of the fight view.
class AbilityBarBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& canvas);
};
