#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// One wave of a run: an ordinary wave, or a boss wave of a boss type
// (0 splitterOne, 1 splitterTwo, 2 splitterThree).
struct GauntletWave {
    bool bossLevel = false;
    int bossType = 0;
};

struct GauntletRun {
    int runIndex = 0;
    std::string name;  // "normal", "hard", "extreme"
    std::vector<GauntletWave> waves;
};

// A gauntlet boss: an enemy spinner template drawn larger, and its type.
struct GauntletBossTemplate {
    int enemyTemplate = 0;
    float radiusScale = 1.5f;
    int bossType = 0;
};

// The gauntlet's authored data (content/gauntlet.json): the run definitions,
// the coin and price tuning, the boss templates and the arena's colours.
struct GauntletCatalog {
    // The main mode's 0-based level index from which the way in shows.
    int enterUnlockLevelIndex = 5;
    std::vector<GauntletRun> runs;
    float aValue_HitReward = 4, bValue_HitReward = 1.35f, cValue_HitReward = 0.1f;
    float aValue_AbilityUpgrade = 100, bValue_AbilityUpgrade = 1.5f;
    float spawnCostModifier = 0.1f;
    // Default of the remote enemy-spawn modifier: the later-wave pool's
    // divisor at the highest spawn level.
    float enemySpawnLogicModifier = 1.5f;
    std::vector<GauntletBossTemplate> bosses;
    eng::Color arenaFloor = eng::Color::Rgb(0x123b2e);
    eng::Color arenaBand = eng::Color::Rgb(0x1d5a45);
    eng::Color arenaRim = eng::Color::Rgb(0xf5c542);

    // The run of `index`, clamped to the list.
    const GauntletRun& Run(int index) const;

    // `playerTemplates` and `enemyTemplates` bound the references; the
    // gauntlet's pools need at least two player templates.
    static bool Load(const std::filesystem::path& file, int playerTemplates, int enemyTemplates, GauntletCatalog& out,
                     std::string& error);
    static const GauntletCatalog& Shipped();
};
