#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CustomSingleton.h"
#include "main_mode/BossLevel.h"

namespace eng {
class Object;
}
class CharacterBase;
class PlayerSpinner;
class Boss;

// The enemy side of the coming fight, as the level start composes it: the
// boss line-ups, the table generator's entry point, and the level-start
// dispatch between the boss and the hit-point budget generators. Lives with
// the main scene; the roster itself is GameManager's.
class EnemyLineups : public CustomSingleton<EnemyLineups> {
public:
    // Bosses per boss stage 0..5; the stages repeat every 36 levels.
    static constexpr int kBossesByStage[6] = {1, 2, 2, 3, 2, 3};
    static constexpr float kBossHeight = -0.75f;

    static bool IsBossLevel(int levelIndex) { return BossLevel::Is(levelIndex); }
    static int GetBossStageIndex(int levelIndex) { return ((levelIndex + 1) / 6 - 1) % 6; }

    // Level start: a boss level gets its bosses, every other level the
    // hit-point budget line-up; then the fight button becomes usable.
    void LoadLevelEnemies();
    // The table-driven alternative generator for the current level.
    void LoadEnemy();
    // Places the bosses of the current (boss) level on boss slots.
    void BossGenerate();

    // Debug state: one entry per enemy with its slot, level, health, damage.
    static nlohmann::json DescribeEnemies();

    void Awake() override;
    void OnDestroy() override;

private:
    void EnableFightButton();
};
