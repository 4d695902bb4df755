#pragma once

namespace eng {
class Scene;
}
class GameManagerGauntlet;

// The gauntlet scene's event screens, added after its own screens: the
// run-start screen's timer and `powerButton`, the upgrade screen
// (`AbilityCollection`), `FeatureEndsPanel` and the lessons' overlays.
class GauntletEventScreensBuilder {
public:
    static void Build(eng::Scene& scene, GameManagerGauntlet& gm);
};
