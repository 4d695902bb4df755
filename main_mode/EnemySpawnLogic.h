#pragma once
#include <cstdint>
#include <vector>

#include "foundation/CustomSingleton.h"

// Generates the enemies of every ordinary main-mode level from a hit-point
// budget: how strong the player's board could become, scaled by six
// difficulty multipliers, spent on enemies. Also the template look-ups of
// every fighter's health and damage. Survives scene loads.
class EnemySpawnLogic : public CustomSingleton<EnemySpawnLogic> {
public:
    enum class SpawnBehaviour { highLevel = 0, balanced = 1, highAmount = 2 };
    static constexpr int kSpawnAttempts = 18;
    // The affordable-purchase count stops here: a price that never rises (0
    // or 1 grows by 0 each buy) would otherwise count coin by coin.
    static constexpr int kMaxPurchases = 100;

    SpawnBehaviour currentSpawnBehaviour = SpawnBehaviour::balanced;
    float difficultyMultiplier = 1;  // authored; the developer panel may overwrite it
    // The hit-point budget of the last line-up and its level index (-1:
    // none yet), for the debug panel.
    float lastBudget = 0;
    int lastBudgetLevel = -1;
    float consecutiveLossMultiplier = 1;
    float winRatioMultiplier = 1;
    float abilityMultiplier = 1;
    float levelDifficultyMultiplier = 1;
    float firstTenLevelsMultiplier = 1;

    void Awake() override;

    // Index clamped to the template list.
    static float GetEnemySpinnerHpFromThePrefab(int spinnerIndex);
    static float GetEnemySpinnerATKFromThePrefab(int spinnerIndex);
    static float GetPlayerSpinnerHpFromThePrefab(int spinnerIndex);
    static float GetPlayerSpinnerATKFromThePrefab(int spinnerIndex);

    void GenerateEnemySpinners();

    // How many spinners the wallet buys at the rising price (each buy adds
    // half the price, integer division). A price below 1 counts as 1.
    static int GetAbilityToSpawn(double coins, int64_t price);
    // The health the board could reach: board levels plus `purchases` new
    // spinners of `spawnLevel` + 1, all merged, summed as player templates.
    static float GetEnemyBaseHPPoll(const std::vector<int>& boardLevels, int purchases, int spawnLevel);
    static std::vector<int> PlayerBoardAfterMergingEverything(std::vector<int> levels);

    struct MultiplierInputs {
        int consecutiveLose = 0;
        int levelIndex = 0;
        float winRate = 1;
        int ownedSkills = 0;
        int easedDifficulty = 1;  // DiffucultyLevel as an integer
    };
    struct Multipliers {
        float consecutiveLoss = 1, winRatio = 1, ability = 1, levelDifficulty = 1, firstTenLevels = 1;
    };
    static Multipliers ComputeMultipliers(const MultiplierInputs& in);
    // Stores the multipliers of this generation in the fields above.
    void GetMultiplierValues(const MultiplierInputs& in);
    // P times one plus each multiplier's difference from 1: they add, they do
    // not multiply.
    static float Budget(float basePool, float difficultyMultiplier, const Multipliers& m);

    static SpawnBehaviour GetSpawnBehaviour(int roll);
    static float GetAverageHealthDivisor(SpawnBehaviour behaviour, int freeSlots);
    static int GetMinimumEnemySpinnerLevel(int spawnLevel) { return spawnLevel - 5 > 0 ? spawnLevel - 5 : 0; }
    // Template index in [minimum, last] whose player health is below `target`
    // and nearest to it (lower index on a tie); -1 when none is below.
    static int GetAffordableSpinnerLevel(float target, int minimum);
    // Returns the number of enemies placed.
    int SpawnEnemySpinnersRandomly(float budget);

    // Skills the player owns (stored skill level above 0).
    static int OwnedSkillCount();

private:
    MultiplierInputs CurrentInputs() const;
    void LogMultipliers(float budget) const;
};
