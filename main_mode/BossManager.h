#pragma once
#include <string>

#include "foundation/CustomSingleton.h"

namespace eng {
class UiText;
}

// Sets the bosses' health and damage from the player's board when a boss
// fight starts, and keeps a copy of the tracker's win rate that the table
// generator and the level flow read. Lives with the main scene.
class BossManager : public CustomSingleton<BossManager> {
public:
    float winRate = 1;
    eng::UiText* winRateText = nullptr;  // developer panel, when present
    // Declared for the developer panel; no rule reads them.
    int specialAttackCount = 0;
    bool playerSpinnerStatsChanged = false;
    bool bossSpinnerStatsChanged = false;
    eng::UiText* testGroupText = nullptr;
    std::string testGroups = "ABC";

    struct BossStats {
        float health = 0;
        float damage = 0;
    };
    // N player spinners with total health H and total damage D against B
    // bosses at win rate w. Larger boards (8 or more) hit harder per boss and
    // need a longer fight.
    static BossStats ComputeBossStats(int players, int bosses, float totalHealth, float totalDamage, float winRate);

    void Start() override { UpdateWinRate(); }
    void UpdateWinRate();
    // At fight start: every boss on the roster gets the same stats.
    void BossLogicB();
};
