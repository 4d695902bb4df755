#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class GameManagerGauntlet;

// The gauntlet's interface: the board's heads-up display (wallet, wave
// counter, spawn and fight controls, exit), and the run screens (run start,
// wave won, revive, exit confirmation, run end), wired to the run flow.
class GauntletScreensBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& controller, GameManagerGauntlet& gm);
};
