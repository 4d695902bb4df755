#pragma once

enum class SpawnBehaviour { highLevel = 0, balanced = 1, highAmount = 2 };
enum class ChapterDifficultyLevel { normal = 0, hard = 1, extreme = 2 };

// The gauntlet's enemy budget: a hit-point pool from the player's board, the
// coins still to spend and the wave along an S-curve by chapter, lowered by
// the advert and loss modifiers; enemies are drawn from it. Hit points are
// measured on the player templates.
class EnemySpawnLogicNewGauntlet {
public:
    static constexpr float kModifierMax = 0.25f;      // each stored modifier
    static constexpr float kModifierTwoMax = 0.4f;    // their sum
    static constexpr int kSpawnSteps = 9;
    static constexpr float kRemoteMin = 0.1f, kRemoteMax = 10.0f;

    static inline SpawnBehaviour currentSpawnBehaviour = SpawnBehaviour::balanced;
    static inline ChapterDifficultyLevel currentChapterDifficultyLevel = ChapterDifficultyLevel::normal;
    static inline float initialEnemyHpPool = 0;

    static ChapterDifficultyLevel ChapterFor(int wins);
    static void UpdateChapterDifficultyLevel();
    static float SCurve(int wave, ChapterDifficultyLevel chapter);
    static float HP(int level);
    static float GetTotalPlayerHP();
    static float GetAbilityToSpawn();
    static float GetEnemyBaseHPPoll();
    static float GetModifierTwo();
    static float GetMinHpPool();
    static float GetMaxHpPool();
    static void CalculateInitialPool();
    static void GenerateEnemySpinners();
    static void SpawnEnemySpinnersRandomly(float pool);
    static int GetAffordableSpinnerLevel(float target, int floorLevel);
    // The remote divisor at the highest spawn level, kept within its range.
    static float EnemySpawnLogicModifier();

    static void UpdateModifierTwoRV(float input);
    static void SetModifierTwoRV(float input);
    static void ResetModifierTwoRV();
    static void UpdateModifierTwoRunProgress(float input);
    static void ResetModifierTwoRunProgress();

private:
    static int SpawnLevel();
    static int FloorLevel();
};
