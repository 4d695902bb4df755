#pragma once

namespace eng {
class Engine;
}

// The game's scenes by index: 0 boot, 1 main, 2 gauntlet.
class SceneCatalog {
public:
    static constexpr int kBoot = 0;
    static constexpr int kMain = 1;
    static constexpr int kGauntlet = 2;
    static void RegisterAll(eng::Engine& engine);
};
