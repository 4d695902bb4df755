#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"
#include "content/DiffucultyLevel.h"
#include "main_mode/SpawnSetupTypes.h"

class CharacterBase;
class EnemySpinner;

// The difficulty of every level index, the fixed line-ups of the first two
// levels, the placement of an enemy on an enemy slot, and the table-driven
// line-up generator with its own health and damage scaling. Survives scene
// loads.
class SpinnerSpawnLogic : public CustomSingleton<SpinnerSpawnLogic> {
public:
    static constexpr float ConsecutiveLoss1and2Reduction = 0.2f;
    static constexpr float ConsecutiveLoss3andAboveReduction = 0.1f;
    static constexpr int kLastEnemyTemplate = 49;
    static constexpr const char* kLogPrefix = "(Spawn Logic Logs) ";

    BaseSpawnSetup baseSetup;
    std::vector<SpawnSpinnerData> spawnSpinnerDatas;
    std::vector<int> levelProgression;      // DiffucultyLevel of indexes 0..99
    std::vector<int> levelProgressionLoop;  // from 100 on, at index mod 6
    DiffucultyLevel diffucultyLevel = DiffucultyLevel::easy;
    float lastWinRateBeforeLoss = -1;  // -1 while unset

    void Awake() override;

    // Eased: each loss since the last win lowers the tier one step, never
    // below easy; a listed boss is never eased.
    DiffucultyLevel GetDifficultyLevel(int levelIndex, bool makeTheLevelEasierAfterLosing) const;
    static DiffucultyLevel EaseDifficulty(DiffucultyLevel listed, int consecutiveLose, bool ease);

    // Creates an enemy of that template index on enemy slot gridIndex, or on
    // the first free slot in list order when gridIndex is negative (nothing
    // when none is free). Returns the enemy or nullptr.
    EnemySpinner* SpawnEnemySpinner(int spinnerLevel, int gridIndex);
    // Level indexes 0 and 1 have fixed enemies; true when `levelIndex` is one
    // of them and its line-up was placed.
    bool SpawnFixedFirstLevels(int levelIndex);

    // The table generator for `levelIndex` (0 and 1 get their fixed line-ups).
    void GenerateEnemy(int levelIndex);
    void RefreshData(int referenceLevel);
    static EdgeCases CheckForGuaranteedCases(int levelIndex, float bossWinRate);
    static PlayerBoardPositions GetPlayerBoardPosition(int playerCount);
    static int CalculateSpinnerLevel(int drawn) { return drawn < 0 ? 0 : drawn; }

    // The table generator's scaling of every enemy on the roster.
    void CheckHealthandDamageValues();
    static void SetHealthandDamage(CharacterBase& enemy, float templateHp, float templateAtk, float healthMultiplier,
                                   float damageMultiplier, float winRate);
    // Factor on health and damage after n losses in a row: 0.8^n up to two,
    // 0.64 * 0.9^(n-2) from three on; 1 with none.
    static float LossReduction(int consecutiveLose);

private:
    void LoadLevelLists();
};
