#pragma once

namespace eng {
class Scene;
}

// The enemy side's managers. The survivors (generators, tuning, win-rate
// tracker, wallet) are made once in the boot scene and kept across loads;
// the boss manager and the fight's enemy roster come with every main scene.
class EnemySideBuilder {
public:
    static void AddSurvivors(eng::Scene& scene);
    static void AddSceneObjects(eng::Scene& scene);
};
