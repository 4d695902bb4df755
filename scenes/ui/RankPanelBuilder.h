#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The rank panel (RankPanel): the animated list (RankSystem) and, below it,
// the simple list (ScrollerManager); opened by the rank button on the board.
namespace RankPanelBuilder {
void Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui);
}
