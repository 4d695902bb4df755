/*
 * Starts levels in the engine and checks which enemies GameManager places, where they stand and
 * what strength they get. Each test writes its settings and board first, because the first frame
 * of the scene builds the enemy side from them. The results are read back through the description
 * of the enemies, or straight from the roster when a test needs the objects themselves.
 */
#include "tests/main_mode/EnemySideFixture.h"

#include <algorithm>

#include "content/BoardLayout.h"
#include "foundation/DebugState.h"
#include "main_mode/Boss.h"
#include "main_mode/BossAttack.h"
#include "main_mode/BossManager.h"
#include "arena/SpawnPoint.h"

namespace {

class EnemyLineupsTest : public EnemySideFixture {};

TEST_F(EnemyLineupsTest, FirstLevelsHaveTheirFixedEnemies) {
    StartLevel(0, {3, 3, 5});
    nlohmann::json e = DebugState::Produce("enemies");
    ASSERT_EQ(e.size(), 1u) << e.dump();
    EXPECT_EQ(e[0]["slot"], 6);
    EXPECT_EQ(e[0]["level"], 1);

    StartLevel(1);
    e = Enemies();
    ASSERT_EQ(e.size(), 2u) << e.dump();
    EXPECT_EQ(e[0]["slot"], 5);
    EXPECT_EQ(e[0]["level"], 1);
    EXPECT_EQ(e[1]["slot"], 6);
    EXPECT_EQ(e[1]["level"], 2);
    // They stand on their slots beyond the board, facing it (towards -z).
    const BoardLayout& layout = BoardLayout::Shipped();
    // The far edge is taken as the last player slot's z plus one tile size, so an enemy has to
    // stand clear of the last row.
    const float boardFarEdge = layout.PlayerSlot(layout.PlayerSlotCount() - 1).z + layout.tileSize;
    for (CharacterBase* enemy : GameManager::instance()->enemies) {
        EXPECT_LT(enemy->object().transform.forward().z, -0.99f);
        EXPECT_GT(enemy->object().transform.position().z, boardFarEdge);
    }
}

TEST_F(EnemyLineupsTest, BossLevelsPlaceTheirBossesByStage) {
    StartLevel(5, {2, 2});
    nlohmann::json e = Enemies();
    ASSERT_EQ(e.size(), 1u) << e.dump();
    EXPECT_EQ(e[0]["slot"], 0);
    EXPECT_EQ(e[0]["boss"], true);
    EXPECT_EQ(e[0]["level"], 1) << "stage 0 always shows the first boss";
    // The roster holds CharacterBase pointers, so the cast also proves that the object placed is a
    // Boss and not an ordinary enemy.
    Boss* boss = dynamic_cast<Boss*>(GameManager::instance()->enemies[0]);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->attacks.empty()) << "bosses carry visible attacking parts";
    EXPECT_FLOAT_EQ(boss->object().transform.position().y, EnemyLineups::kBossHeight);

    StartLevel(11);
    EXPECT_EQ(Enemies().size(), 2u);
    // Levels 5, 23 and 41 as stages 0, 3 and 0 fit a boss on every sixth level and a cycle of six
    // stages.
    StartLevel(23);  // stage 3
    EXPECT_EQ(Enemies().size(), 3u);
    StartLevel(41);  // stage 0 again
    e = Enemies();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]["slot"], 0);
}

TEST_F(EnemyLineupsTest, StageZeroTakesTheSlotItStandsOn) {
    // Across seeds the shuffled copy's first slot is often not slot 0; the
    // boss stands on boss slot 0, and that slot (only) is taken.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // The seed must be set before the level starts, since the shuffle happens during the
        // start.
        GameRandom::Seed(seed);
        StartLevel(5);
        const auto& slots = EnvironmentManager::instance()->bossGridPositions;
        EXPECT_FALSE(slots[0]->hasPlace) << "seed " << seed;
        EXPECT_TRUE(slots[1]->hasPlace) << "seed " << seed;
        EXPECT_TRUE(slots[2]->hasPlace) << "seed " << seed;
    }
}

TEST_F(EnemyLineupsTest, BossStatsAreSetAtFightStart) {
    StartLevel(11, {3, 3, 3});
    GameManager& gm = *GameManager::instance();
    float h = 0, d = 0;
    // The expected stats come from the summed health and damage of the whole board, so both totals
    // are gathered before the boss logic runs.
    for (PlayerSpinner* p : gm.players) h += p->health, d += p->damage;
    BossManager::instance()->BossLogicB();
    // The arguments are the three board spinners and the two bosses that level 11 places. The win
    // rate of 1 has to match what the manager reads from the settings.
    const auto expected = BossManager::ComputeBossStats(3, 2, h, d, 1.0f);
    for (CharacterBase* boss : gm.enemies) {
        EXPECT_FLOAT_EQ(boss->health, expected.health);
        EXPECT_FLOAT_EQ(boss->maxHealth, expected.health);
        EXPECT_FLOAT_EQ(boss->damage, expected.damage);
    }
}

TEST_F(EnemyLineupsTest, EveryOrdinaryLevelHasEnemiesWithinTheSlots) {
    const int slots = static_cast<int>(EnvironmentManager::instance()->enemyGridPositions.size());
    GameSettings::TotalCoinsFloat.Set(5000);
    GameSettings::SpawnCost.Set(40);
    GameSettings::SpawnBlade.Set(2);
    for (int level = 2; level < 130; ++level) {
        if (EnemyLineups::IsBossLevel(level)) continue;
        // The loss streak cycles through 0 to 3, so the lineup is also tried with a budget reduced
        // by losses.
        GameSettings::ConsecutiveLose.Set(level % 4);
        StartLevel(level, {3, 3, 4, 6});
        const size_t count = Enemies().size();
        EXPECT_GE(count, 1u) << "level " << level;
        EXPECT_LE(count, static_cast<size_t>(slots)) << "level " << level;
    }
    EXPECT_TRUE(eng::Log::Contains("(Spawn Logic Logs) MaxHP after multiplier: "));
}

TEST_F(EnemyLineupsTest, AnEmptyBoardGetsOneEnemyOfTheMinimumLevel) {
    // With 10 coins against a price of 30 nothing can be bought, and the board is empty as well,
    // so there is no health pool to spend. One enemy must still appear.
    GameSettings::TotalCoinsFloat.Set(10);
    GameSettings::SpawnCost.Set(30);
    GameSettings::SpawnBlade.Set(8);
    StartLevel(3);
    const nlohmann::json e = Enemies();
    ASSERT_EQ(e.size(), 1u) << e.dump();
    // Template index 3 is shown as level 4, because described levels count from 1.
    EXPECT_EQ(e[0]["level"], 4) << "template index max(8 - 5, 0)";
}

TEST_F(EnemyLineupsTest, AStoredSpawnPriceOfZeroDoesNotHangTheStart) {
    // A price of 0 never rises, so a billion coins would otherwise be spent one at a time. The log
    // line below shows that the count stops at 100.
    GameSettings::TotalCoinsFloat.Set(1e9f);
    GameSettings::SpawnCost.Set(0);
    GameSettings::SpawnCostFirst.Set(1);  // keeps the level start from setting a price
    StartLevel(4, {1});
    EXPECT_GE(Enemies().size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("(Spawn Logic Logs) Ready To Spawn Spinner Count: 100"));
}

TEST_F(EnemyLineupsTest, ADestroyedEnemyLeavesTheRoster) {
    StartLevel(1);
    GameManager& gm = *GameManager::instance();
    ASSERT_EQ(gm.enemies.size(), 2u);
    engine_.Destroy(&gm.enemies[0]->object());
    // One frame passes between the destruction and the count, so the roster is checked as the next
    // frame leaves it.
    engine_.Frame(1.0f / 60);
    EXPECT_EQ(gm.enemies.size(), 1u);
    // The destroyed enemy stood on slot 5, so the survivor on slot 6 moves to the front.
    EXPECT_EQ(Enemies()[0]["slot"], 6);
}

}  // namespace
