#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;
class GameManager;

// The board's bottom controls: the buy button with its price (Spawn), the
// buy-by-video button with its fill bar and no-connection notice (SpawnRV,
// spawnRVSlider, spawnRVNoInternetText) and the fight button (fightButton).
class BoardControlsBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& safeArea, UIManager& ui, GameManager& gm);
};
