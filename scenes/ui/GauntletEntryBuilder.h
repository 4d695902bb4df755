#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class GameManager;

// The main scene's way into the gauntlet event: `GauntletEnterButton` with
// its count-down, lock, badge and message, and the event's pop-ups (teaser,
// intro, not open, resume).
class GauntletEntryBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& hud);
    static void BuildPopUps(eng::Scene& scene, eng::Object& popups, GameManager& gm);
};
