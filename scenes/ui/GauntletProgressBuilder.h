#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// The gauntlet's progression on screen: the XP bar and its particles, the
// level-up screen with its slot machine and free offer, and the ability
// bar; and the managers behind them on the controller.
class GauntletProgressBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& controller);
};
