/*
 * Creates the enemy side in two parts with different lifetimes: five managers, each on its own
 * object kept across loads, and one scene-owned object. AddSurvivors belongs to a single boot,
 * since every further call would create another kept set.
 */
#include "scenes/EnemySideBuilder.h"

#include "main_mode/BalanceManager.h"
#include "main_mode/BossManager.h"
#include "main_mode/EnemyLineups.h"
#include "main_mode/EnemySpawnLogic.h"
#include "main_mode/LevelProgressTracker.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "main_mode/TuningManager.h"
#include "scenes/Survivors.h"

void EnemySideBuilder::AddSurvivors(eng::Scene& scene) {
    // The tracker and the tuning first: the generators read both.
    Survivor<LevelProgressTracker>(scene, "LevelProgressTracker");
    Survivor<TuningManager>(scene, "TuningManager");
    Survivor<BalanceManager>(scene, "BalanceManager");
    Survivor<SpinnerSpawnLogic>(scene, "SpinnerSpawnLogic");
    Survivor<EnemySpawnLogic>(scene, "EnemySpawnLogic");
}

void EnemySideBuilder::AddSceneObjects(eng::Scene& scene) {
    // Both components share this object, so they go together when the scene is unloaded.
    eng::Object& o = scene.CreateObject("BossManager");
    o.AddComponent<BossManager>();
    o.AddComponent<EnemyLineups>();
}
