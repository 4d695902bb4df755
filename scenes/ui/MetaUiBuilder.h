#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class GameManager;
class UIManager;

// The main scene's meta features: missions, daily rewards, rank and the
// scrap upgrade view, with their buttons on the board.
namespace MetaUiBuilder {
void Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui, GameManager& gm);
}
