/*
 * Tests the rules that turn the player's board, coins and record into an enemy lineup. The coins
 * become a number of purchases, the purchases join the board and are merged, and the merged
 * templates give a base health pool. Multipliers then adjust that pool into a budget, which is
 * split by a rolled behaviour and matched to templates. The steps are tested one by one with
 * explicit inputs, and expected health is read from the shipped catalog so that rebalancing it
 * does not break the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/SpinnerCatalog.h"
#include "main_mode/EnemySpawnLogic.h"
#include "platform/core/Log.h"

namespace {

using Behaviour = EnemySpawnLogic::SpawnBehaviour;

EnemySpawnLogic::MultiplierInputs Inputs(int losses, int level, float winRate, int skills, int difficulty) {
    return {losses, level, winRate, skills, difficulty};
}

struct MultiplierCase {
    const char* what;
    EnemySpawnLogic::MultiplierInputs in;
    float expected;
};

using M = EnemySpawnLogic::Multipliers;

// The member pointer picks the one multiplier a table is about. A row may therefore use inputs
// that also move other multipliers without affecting its result.
void ExpectTable(const std::vector<MultiplierCase>& cases, float M::*field) {
    for (const MultiplierCase& c : cases)
        EXPECT_FLOAT_EQ(EnemySpawnLogic::ComputeMultipliers(c.in).*field, c.expected) << c.what;
}

// Each loss takes off 0.1. Fifteen losses would give -0.5 without the floor, which would turn the
// pool negative.
TEST(EnemySpawnLogicMultipliers, ConsecutiveLosses) {
    ExpectTable({{"no loss", Inputs(0, 20, 1, 0, 1), 1.0f},
                 {"one loss", Inputs(1, 20, 1, 0, 1), 0.9f},
                 {"five losses", Inputs(5, 20, 1, 0, 1), 0.5f},
                 {"ten losses", Inputs(10, 20, 1, 0, 1), 0.1f},
                 {"fifteen losses floor at 0.1", Inputs(15, 20, 1, 0, 1), 0.1f}},
                &M::consecutiveLoss);
}

// The win rate counts from level index 10 on. Both limits are strict: 0.9 and 0.6 themselves stay
// neutral, while 0.95 raises the budget and 0.59 lowers it.
TEST(EnemySpawnLogicMultipliers, WinRatio) {
    ExpectTable({{"level 8, rate 0.3: below level 10", Inputs(0, 8, 0.3f, 0, 1), 1.0f},
                 {"level 9, rate 1", Inputs(0, 9, 1.0f, 0, 1), 1.0f},
                 {"level 10, rate 0.95", Inputs(0, 10, 0.95f, 0, 1), 1.2f},
                 {"rate exactly 0.9", Inputs(0, 10, 0.9f, 0, 1), 1.0f},
                 {"rate exactly 0.6", Inputs(0, 10, 0.6f, 0, 1), 1.0f},
                 {"rate 0.59", Inputs(0, 10, 0.59f, 0, 1), 0.8f}},
                &M::winRatio);
}

// The first skill is free and each further one adds 0.075, so three skills give 1 + 2 * 0.075 =
// 1.15.
TEST(EnemySpawnLogicMultipliers, Skills) {
    ExpectTable({{"none", Inputs(0, 20, 1, 0, 1), 1.0f},
                 {"one", Inputs(0, 20, 1, 1, 1), 1.0f},
                 {"two", Inputs(0, 20, 1, 2, 1), 1.075f},
                 {"three", Inputs(0, 20, 1, 3, 1), 1.15f}},
                &M::ability);
}

TEST(EnemySpawnLogicMultipliers, LevelDifficulty) {
    ExpectTable({{"easy", Inputs(0, 20, 1, 0, 1), 1.0f},
                 {"medium", Inputs(0, 20, 1, 0, 2), 1.1f},
                 {"hard", Inputs(0, 20, 1, 0, 3), 1.2f},
                 {"boss", Inputs(0, 20, 1, 0, 4), 1.3f}},
                &M::levelDifficulty);
}

// Indexes 2 and 5 get 0.9, 6 to 9 get 0.95, and the reduction ends at index 10.
TEST(EnemySpawnLogicMultipliers, FirstTenLevels) {
    ExpectTable({{"index 2", Inputs(0, 2, 1, 0, 1), 0.9f},
                 {"index 5", Inputs(0, 5, 1, 0, 1), 0.9f},
                 {"index 6", Inputs(0, 6, 1, 0, 1), 0.95f},
                 {"index 8", Inputs(0, 8, 0.3f, 0, 1), 0.95f},
                 {"index 9", Inputs(0, 9, 1, 0, 1), 0.95f},
                 {"index 10", Inputs(0, 10, 1, 0, 1), 1.0f}},
                &M::firstTenLevels);
}

TEST(EnemySpawnLogicMultipliers, BudgetAddsDifferencesInsteadOfMultiplying) {
    const M m = EnemySpawnLogic::ComputeMultipliers(Inputs(2, 12, 0.95f, 2, 3));  // 0.8, 1.2, 1.075, 1.2, 1
    // The differences add up to 1.275 and a budget of 1275, whereas the product of the same
    // multipliers would give about 1238. The tolerance covers float rounding in the sum.
    EXPECT_NEAR(EnemySpawnLogic::Budget(1000, 1.0f, m), 1000 * (1 - 0.2 + 0.2 + 0.075 + 0.2), 1e-3);
    // The second argument joins the sum in the same way: 1.5 adds 0.5, giving 1775.
    EXPECT_NEAR(EnemySpawnLogic::Budget(1000, 1.5f, m), 1000 * (1 + 0.5 - 0.2 + 0.2 + 0.075 + 0.2), 1e-3);
    EXPECT_FLOAT_EQ(EnemySpawnLogic::Budget(1000, 1.0f, M{}), 1000) << "all multipliers 1 leave the pool";
}

TEST(EnemySpawnLogicPurchases, CountsAtTheRisingPriceAndAlwaysEnds) {
    struct Case {
        double coins;
        int64_t price;
        int expected;
    };
    // The price rises by half after each purchase and buying stops once the coins left no longer
    // cover it. Starting at 2,000,000,000, the second price of 3,000,000,000 is already beyond a
    // signed 32-bit value. A negative price is counted as 1, so 10 coins buy 10.
    const Case cases[] = {
        {100, 30, 2},  // 30 (70 left, price 45), 45 (25 left, price 67)
        {29, 30, 0},
        {30, 30, 1},
        // A stored price of 0 (its default) or 1 never rises: counted as 1
        // and capped instead of looping coin by coin.
        {75, 0, 75},
        {1e9, 0, EnemySpawnLogic::kMaxPurchases},
        {1e9, 1, EnemySpawnLogic::kMaxPurchases},
        {1e30, 2, EnemySpawnLogic::kMaxPurchases},
        // A price near the 32-bit limit grows in 64 bits without wrapping.
        {1e12, 2'000'000'000, 13},
        {10, -5, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemySpawnLogic::GetAbilityToSpawn(c.coins, c.price), c.expected)
            << "coins " << c.coins << " price " << c.price;
}

TEST(EnemySpawnLogicMerge, MergesEverythingUntilEveryLevelIsUnique) {
    using V = std::vector<int>;
    // Two equal levels become one of the next level, and the new one can merge again: 1,1,1,2
    // becomes 1,2,2 and then 1,3. The result is in ascending order.
    EXPECT_EQ(EnemySpawnLogic::PlayerBoardAfterMergingEverything({1, 1, 1, 2}), (V{1, 3}));
    EXPECT_EQ(EnemySpawnLogic::PlayerBoardAfterMergingEverything({3, 3}), (V{4}));
    EXPECT_EQ(EnemySpawnLogic::PlayerBoardAfterMergingEverything({5, 2, 9}), (V{2, 5, 9}));
    // The merges cascade: eight of level 1 make four of level 2, then two of level 3, then one of
    // level 4.
    EXPECT_EQ(EnemySpawnLogic::PlayerBoardAfterMergingEverything({1, 1, 1, 1, 1, 1, 1, 1}), (V{4}));
    EXPECT_EQ(EnemySpawnLogic::PlayerBoardAfterMergingEverything({}), V{});
}

TEST(EnemySpawnLogicMerge, BasePoolSumsMergedPlayerTemplates) {
    // Clearing the log keeps lines from earlier tests from satisfying the checks below.
    eng::Log::Clear();
    const SpinnerCatalog& c = SpinnerCatalog::Shipped();
    // Board 1, 1 plus two bought spinners of level 2 (spawn level 1).
    const float pool = EnemySpawnLogic::GetEnemyBaseHPPoll({1, 1}, 2, 1);
    // Levels count from 1 and templates from 0, so the merged levels 2 and 3 read templates 1 and
    // 2.
    EXPECT_FLOAT_EQ(pool, c.Player(1).health + c.Player(2).health) << "1,1,2,2 merge to 2,3";
    EXPECT_TRUE(eng::Log::Contains("(Spawn Logic Logs) Avaliable Spinners Before Merge: 1,1,2,2"));
    EXPECT_TRUE(eng::Log::Contains("(Spawn Logic Logs) Avaliable Spinners After Merge: 2,3"));
    EXPECT_FLOAT_EQ(EnemySpawnLogic::GetEnemyBaseHPPoll({}, 0, 0), 0.0f);
}

TEST(EnemySpawnLogicSpawning, BehaviourRollsAndDivisors) {
    // Rolls run from 0 to 99, so the three behaviours get 33, 33 and 34 of them.
    EXPECT_EQ(EnemySpawnLogic::GetSpawnBehaviour(0), Behaviour::highLevel);
    EXPECT_EQ(EnemySpawnLogic::GetSpawnBehaviour(32), Behaviour::highLevel);
    EXPECT_EQ(EnemySpawnLogic::GetSpawnBehaviour(33), Behaviour::balanced);
    EXPECT_EQ(EnemySpawnLogic::GetSpawnBehaviour(65), Behaviour::balanced);
    EXPECT_EQ(EnemySpawnLogic::GetSpawnBehaviour(66), Behaviour::highAmount);
    EXPECT_EQ(EnemySpawnLogic::GetSpawnBehaviour(99), Behaviour::highAmount);
    struct Case {
        int free;
        float highLevel, balanced, highAmount;
    };
    // The divisor does not drop below 1, even with no free slot, which keeps a division by it
    // defined. With 12 free slots a larger divisor means more enemies that are each weaker.
    for (const Case& c : {Case{12, 2, 3, 12}, Case{3, 1, 1, 3}, Case{0, 1, 1, 1}}) {
        EXPECT_FLOAT_EQ(EnemySpawnLogic::GetAverageHealthDivisor(Behaviour::highLevel, c.free), c.highLevel);
        EXPECT_FLOAT_EQ(EnemySpawnLogic::GetAverageHealthDivisor(Behaviour::balanced, c.free), c.balanced);
        EXPECT_FLOAT_EQ(EnemySpawnLogic::GetAverageHealthDivisor(Behaviour::highAmount, c.free), c.highAmount);
    }
}

TEST(EnemySpawnLogicSpawning, AffordableLevelIsTheNearestBelowTheTarget) {
    const SpinnerCatalog& c = SpinnerCatalog::Shipped();
    const float hp3 = c.Player(3).health;
    // The result is a template index, and -1 means that no template qualifies.
    EXPECT_EQ(EnemySpawnLogic::GetAffordableSpinnerLevel(hp3 + 1, 0), 3);
    EXPECT_EQ(EnemySpawnLogic::GetAffordableSpinnerLevel(hp3, 0), 2) << "strictly below";
    EXPECT_EQ(EnemySpawnLogic::GetAffordableSpinnerLevel(c.Player(0).health, 0), -1);
    EXPECT_EQ(EnemySpawnLogic::GetAffordableSpinnerLevel(-5, 0), -1) << "a spent budget finds nothing";
    EXPECT_EQ(EnemySpawnLogic::GetAffordableSpinnerLevel(hp3 + 1, 5), -1) << "minimum above every candidate";
    EXPECT_EQ(EnemySpawnLogic::GetAffordableSpinnerLevel(c.players().back().health * 2, 0), c.PlayerCount() - 1);
    EXPECT_EQ(EnemySpawnLogic::GetMinimumEnemySpinnerLevel(3), 0);
    // The minimum lies five below the spawn level and stops at 0: 9 gives 4, while 3 would give
    // -2.
    EXPECT_EQ(EnemySpawnLogic::GetMinimumEnemySpinnerLevel(9), 4);
}

TEST(EnemySpawnLogicLookups, IndexesAreClampedToTheTemplates) {
    const SpinnerCatalog& c = SpinnerCatalog::Shipped();
    // An index outside the table yields the first or last template instead of reading past its
    // ends.
    EXPECT_FLOAT_EQ(EnemySpawnLogic::GetEnemySpinnerHpFromThePrefab(-3), c.enemies().front().health);
    EXPECT_FLOAT_EQ(EnemySpawnLogic::GetEnemySpinnerATKFromThePrefab(500), c.enemies().back().damage);
    EXPECT_FLOAT_EQ(EnemySpawnLogic::GetPlayerSpinnerHpFromThePrefab(2), c.players()[2].health);
    EXPECT_FLOAT_EQ(EnemySpawnLogic::GetPlayerSpinnerATKFromThePrefab(999), c.players().back().damage);
}

}  // namespace
