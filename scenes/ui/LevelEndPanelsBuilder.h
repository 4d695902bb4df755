#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class LevelEndScript;

// The level-end screens: "WinPanel" and "LosePanel", both hidden, each with
// its coin, gem and scrap counters, the boss notice (win), the bonus scrap
// (win), the multiplier dial and its two controls ("coinMultiplierButton",
// "noThanksButton"). The opener installs each panel's hooks and bonus.
class LevelEndPanelsBuilder {
public:
    struct Panels {
        LevelEndScript* win = nullptr;
        LevelEndScript* lose = nullptr;
    };
    static Panels Build(eng::Scene& scene, eng::Object& canvas);
};
