#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// The main scene's gem shop: `SpinnerShopButton` on the board's left edge
// and the `SpinnerShopGauntlet` screen.
class SpinnerShopBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups);
};
