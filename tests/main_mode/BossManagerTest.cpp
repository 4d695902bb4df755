#include <gtest/gtest.h>

#include "main_mode/BossManager.h"

namespace {

TEST(BossManagerStats, FormulasForSmallAndLargeBoards) {
    struct Case {
        int players, bosses;
        float health, damage, winRate;
        float bossDamage, bossHealth;
    };
    const Case cases[] = {
        {3, 2, 300, 60, 0.5f, 50, 60},     // H/N/B; D (B + 0.5 - 0.5) / B
        {8, 2, 800, 160, 1.0f, 60, 224},   // x (1 + 0.1 B); a = 0.8
        {7, 1, 700, 100, 1.0f, 100, 150},  // 7 is still a small board
        {1, 3, 90, 30, 0.0f, 30, 25},      // a low win rate shortens the fight
    };
    for (const Case& c : cases) {
        const auto s = BossManager::ComputeBossStats(c.players, c.bosses, c.health, c.damage, c.winRate);
        EXPECT_FLOAT_EQ(s.damage, c.bossDamage) << c.players << " players, " << c.bosses << " bosses";
        EXPECT_FLOAT_EQ(s.health, c.bossHealth) << c.players << " players, " << c.bosses << " bosses";
    }
}

}  // namespace
