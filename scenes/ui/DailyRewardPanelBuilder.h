#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The daily reward panel (DailyRewardPanel): the row of days with their
// frames and ticks and the claim, return and close buttons, wired to the
// surviving DailyRewardsManager.
namespace DailyRewardPanelBuilder {
void Build(eng::Scene& scene, eng::Object& popups, UIManager& ui);
}
