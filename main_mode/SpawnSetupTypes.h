#pragma once
#include <memory>
#include <vector>

#include "content/DiffucultyLevel.h"

// The table generator's cases and value records. Records are copied by value;
// only the interval lists are shared.

enum class EdgeCases { none = 0, guaranteedLoss = 1, guaranteedwin = 2 };

// How many player spinners stand on the board.
enum class PlayerBoardPositions { oneTotwo = 0, threeToFour = 1, fiveToSeven = 2, eightOrmore = 3 };

// An inclusive range of enemy template indexes that `spinnerCount`
// consecutive enemies of a line-up take their level from.
struct SpinnerLevelInterval {
    int lowEnd = 0;
    int highEnd = 0;
    int spinnerCount = 1;
};

struct SpinnerLevelIntervalSetups {
    int spawnCount = 0;
    std::shared_ptr<std::vector<SpinnerLevelInterval>> intervalSetups =
        std::make_shared<std::vector<SpinnerLevelInterval>>();
};

struct BoardPositionSetup {
    SpinnerLevelIntervalSetups oneTowtoSetup, threeToFour, fiveToSeven, eightOrmore;
    const SpinnerLevelIntervalSetups& GetSpawnSetup(PlayerBoardPositions band) const;
};

struct SpawnDifficultySetup {
    BoardPositionSetup noneCase, guaranteedLoss, guaranteedwin;
    const BoardPositionSetup& GetDifficultySetup(EdgeCases edgeCase) const;
};

struct BaseSpawnSetup {
    SpawnDifficultySetup veryEasySetup, EasySetup, mediumSetup, hardSetup;
    const SpawnDifficultySetup& GetDifficultySetup(DiffucultyLevel level) const;
};

// One enemy of a table-generated line-up.
struct SpawnSpinnerData {
    int spawnIndex = 0;  // place in the line-up, from 0
    int spawnLevel = 0;  // enemy template index
};
