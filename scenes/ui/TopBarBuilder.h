#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The main screen's top bar: coin wallet, gems, the level label and the
// settings button.
class TopBarBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& safeArea, UIManager& ui);
};
