#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The missions panel (ChallengePanel) with its slots, the missions button
// on the board and the NewChallengeHandler that fills them.
namespace MissionsPanelBuilder {
void Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui);
}
