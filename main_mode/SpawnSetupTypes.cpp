/*
 * Looks up a line-up record in three steps: difficulty, then edge case, then board band. Each step
 * returns a reference into the record it was called on, so the BaseSpawnSetup must outlive the
 * result. A value without its own case gets the default record instead of failing.
 */
#include "main_mode/SpawnSetupTypes.h"

const SpinnerLevelIntervalSetups& BoardPositionSetup::GetSpawnSetup(PlayerBoardPositions band) const {
    switch (band) {
        case PlayerBoardPositions::threeToFour: return threeToFour;
        case PlayerBoardPositions::fiveToSeven: return fiveToSeven;
        case PlayerBoardPositions::eightOrmore: return eightOrmore;
        // Covers oneTotwo.
        default: return oneTowtoSetup;
    }
}

const BoardPositionSetup& SpawnDifficultySetup::GetDifficultySetup(EdgeCases edgeCase) const {
    switch (edgeCase) {
        case EdgeCases::none: return noneCase;
        case EdgeCases::guaranteedLoss: return guaranteedLoss;
        // Covers guaranteedwin, so a new edge case would silently use its record until it gets a
        // case.
        default: return guaranteedwin;
    }
}

const SpawnDifficultySetup& BaseSpawnSetup::GetDifficultySetup(DiffucultyLevel level) const {
    switch (level) {
        case DiffucultyLevel::superEasy: return veryEasySetup;
        case DiffucultyLevel::medium: return mediumSetup;
        case DiffucultyLevel::hard: return hardSetup;
        default: return EasySetup;  // easy and boss
    }
}
