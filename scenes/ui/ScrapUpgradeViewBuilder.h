#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class GameManager;

// The scrap upgrade view (ScrapUpgradeView): built hidden with the scene and
// opened by the level start through ScrapManager's view factory.
namespace ScrapUpgradeViewBuilder {
void Build(eng::Scene& scene, eng::Object& popups, GameManager& gm);
}
