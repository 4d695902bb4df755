#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;

// The fight's own interface, shown from the fight's start: the enemy-health
// bar ("levelProgressionFill", filling as the enemies fall) and the scrap
// counter ("scrapText").
class FightHudBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& safeArea, UIManager& ui);
};
