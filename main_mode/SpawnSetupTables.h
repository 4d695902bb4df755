#pragma once
#include "main_mode/SpawnSetupTypes.h"

namespace eng {
class Random;
}

// The table generator's line-up tables around a reference level S (the
// highest player template index on the board).
class SpawnSetupTables {
public:
    // Draws the random spawn counts (3 or 4, 5 or 6) per difficulty and edge
    // case from `rng`. superEasy shares easy's lists and counts.
    static BaseSpawnSetup Build(int S, eng::Random& rng);
    // The interval that enemy `spawnIndex` of a line-up takes its level from:
    // the first one whose running spinnerCount sum reaches spawnIndex + 1, or
    // the first interval when the list ends before that.
    static SpinnerLevelInterval GetSpawnSetupInterval(const SpinnerLevelIntervalSetups& setup, int spawnIndex);
};
