#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// The main scene's way into the gauntlet: `GauntletEnterButton`, shown from
// the authored main-mode level on; it loads the gauntlet scene.
class GauntletEntryBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& hud);
};
