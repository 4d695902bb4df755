#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;
class GameManager;

// The new-spinner panel "UnlockBladePanel": two merged spinners, the new
// one, its level, health and damage with their rise; closed by
// "BladesPannelCloseButton". Opens whenever a merge reaches a new level.
class UnlockBladePanelBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& canvas, UIManager& ui, GameManager& gm);
};
