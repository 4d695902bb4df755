/*
 * Tests how an enemy line-up is chosen and scaled. The chain runs from a level index to a listed
 * difficulty, which losses may ease, then through an edge case from the win rate and a bracket
 * from the player's board size to a spawn setup, whose intervals bound the enemy levels. The first
 * suites check these steps in isolation with hand-picked inputs. The fixture suite works on a live
 * spawner, with stored settings and the manager's enemy list as shared state.
 */
#include "tests/main_mode/EnemySideFixture.h"

#include "main_mode/EnemySpinner.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpawnSetupTables.h"
#include "main_mode/SpinnerSpawnLogic.h"

namespace {

using D = DiffucultyLevel;

// Easing lowers hard to medium after one loss and to easy after five, leaves boss alone, and lifts
// superEasy to easy even without a loss. With the flag off, the listed value comes back unchanged.
TEST(SpinnerSpawnLogicDifficulty, EasingAfterLosses) {
    struct Case {
        D listed;
        int losses;
        bool eased;
        D expected;
    };
    const Case cases[] = {
        {D::hard, 1, true, D::medium}, {D::hard, 1, false, D::hard}, {D::hard, 5, true, D::easy},
        {D::boss, 9, true, D::boss},   {D::superEasy, 0, true, D::easy}, {D::superEasy, 0, false, D::superEasy},
        {D::medium, 0, true, D::medium},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinnerSpawnLogic::EaseDifficulty(c.listed, c.losses, c.eased), c.expected)
            << DiffucultyLevelName(c.listed) << " after " << c.losses;
}

TEST(SpinnerSpawnLogicTables, EdgeCasesStartAtLevelTwelve) {
    // Level 11 stays plain even at a rate of 0.5, while at level 12 a rate of 0.79 already gives a
    // guaranteed win. The boundary 0.8 itself belongs to none, and 1.0 forces a loss.
    EXPECT_EQ(SpinnerSpawnLogic::CheckForGuaranteedCases(11, 0.5f), EdgeCases::none);
    EXPECT_EQ(SpinnerSpawnLogic::CheckForGuaranteedCases(12, 0.8f), EdgeCases::none);
    EXPECT_EQ(SpinnerSpawnLogic::CheckForGuaranteedCases(12, 1.0f), EdgeCases::guaranteedLoss);
    EXPECT_EQ(SpinnerSpawnLogic::CheckForGuaranteedCases(12, 0.79f), EdgeCases::guaranteedwin);
    // The inputs sit at the upper edge of each closed bracket, with 8 as the start of the open
    // one.
    EXPECT_EQ(SpinnerSpawnLogic::GetPlayerBoardPosition(2), PlayerBoardPositions::oneTotwo);
    EXPECT_EQ(SpinnerSpawnLogic::GetPlayerBoardPosition(4), PlayerBoardPositions::threeToFour);
    EXPECT_EQ(SpinnerSpawnLogic::GetPlayerBoardPosition(7), PlayerBoardPositions::fiveToSeven);
    EXPECT_EQ(SpinnerSpawnLogic::GetPlayerBoardPosition(8), PlayerBoardPositions::eightOrmore);
}

TEST(SpinnerSpawnLogicTables, LineUpsFollowTheReferenceLevel) {
    eng::Random rng(3);
    // The fixed seed makes the build repeatable, yet the count check accepts three or four spawns,
    // so it does not depend on the draw. With S = 6 the intervals below are 6..6, 5..5 and 4..5.
    const BaseSpawnSetup base = SpawnSetupTables::Build(6, rng);
    // Medium, no edge case, four spinners: S, S-1, then S-2..S-1.
    const auto& medium = base.GetDifficultySetup(D::medium).GetDifficultySetup(EdgeCases::none).GetSpawnSetup(
        PlayerBoardPositions::threeToFour);
    EXPECT_TRUE(medium.spawnCount == 3 || medium.spawnCount == 4);
    const auto first = SpawnSetupTables::GetSpawnSetupInterval(medium, 0);
    const auto second = SpawnSetupTables::GetSpawnSetupInterval(medium, 1);
    const auto third = SpawnSetupTables::GetSpawnSetupInterval(medium, 2);
    EXPECT_EQ(first.lowEnd, 6);
    EXPECT_EQ(first.highEnd, 6);
    EXPECT_EQ(second.lowEnd, 5);
    EXPECT_EQ(second.highEnd, 5);
    EXPECT_EQ(third.lowEnd, 4);
    EXPECT_EQ(third.highEnd, 5);
    // Hard with a guaranteed win on a small board: two of S-1; an index
    // past the list falls back to the first interval.
    const auto& hardWin = base.GetDifficultySetup(D::hard).GetDifficultySetup(EdgeCases::guaranteedwin).GetSpawnSetup(
        PlayerBoardPositions::oneTotwo);
    EXPECT_EQ(hardWin.spawnCount, 2);
    EXPECT_EQ(SpawnSetupTables::GetSpawnSetupInterval(hardWin, 1).lowEnd, 5);
    EXPECT_EQ(SpawnSetupTables::GetSpawnSetupInterval(hardWin, 5).highEnd, 5);
    // Only easy (and superEasy, which shares it) sends one enemy on a guaranteed win.
    EXPECT_EQ(base.GetDifficultySetup(D::superEasy).GetDifficultySetup(EdgeCases::guaranteedwin)
                  .GetSpawnSetup(PlayerBoardPositions::oneTotwo).spawnCount, 1);
    EXPECT_EQ(base.GetDifficultySetup(D::boss).GetDifficultySetup(EdgeCases::none)
                  .GetSpawnSetup(PlayerBoardPositions::eightOrmore).spawnCount, 7);
}

TEST(SpinnerSpawnLogicScaling, LossesReduceHealthAndDamage) {
    EXPECT_FLOAT_EQ(SpinnerSpawnLogic::LossReduction(0), 1.0f);
    EXPECT_NEAR(SpinnerSpawnLogic::LossReduction(1), 0.8, 1e-6);
    EXPECT_NEAR(SpinnerSpawnLogic::LossReduction(2), 0.64, 1e-6);
    EXPECT_NEAR(SpinnerSpawnLogic::LossReduction(3), 0.576, 1e-6);
    EXPECT_NEAR(SpinnerSpawnLogic::LossReduction(5), 0.64 * 0.729, 1e-6);
}

// Adds nothing to the fixture and just gives these tests their own suite. The first test relies on
// a spawner instance being there without a LoadMain call.
class SpinnerSpawnLogicTest : public EnemySideFixture {};

TEST_F(SpinnerSpawnLogicTest, DifficultyReadsTheListOrTheLoop) {
    SpinnerSpawnLogic& logic = *SpinnerSpawnLogic::instance();
    ASSERT_EQ(logic.levelProgression.size(), 100u);
    // Overwriting the last list entry and the first loop entry makes the result independent of the
    // values already there. Index 99 is the last one the 100-entry list covers; 150 is past it and
    // reads the loop.
    logic.levelProgression[99] = static_cast<int>(D::hard);
    logic.levelProgressionLoop[0] = static_cast<int>(D::medium);
    EXPECT_EQ(logic.GetDifficultyLevel(99, false), D::hard);
    EXPECT_EQ(logic.GetDifficultyLevel(150, false), D::medium);  // 150 mod 6 = 0
    // One loss with easing on turns the same hard entry into medium.
    GameSettings::ConsecutiveLose.Set(1);
    EXPECT_EQ(logic.GetDifficultyLevel(99, true), D::medium);
}

TEST_F(SpinnerSpawnLogicTest, PlacementCapsTheTemplateAndNeedsAFreeSlot) {
    LoadMain(3);
    SpinnerSpawnLogic& logic = *SpinnerSpawnLogic::instance();
    // With -1 the spawner picks the slot itself. A template index is one below the enemy's level,
    // so 60 is capped to 49 and gives level 50.
    EnemySpinner* big = logic.SpawnEnemySpinner(60, -1);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->level, 50) << "template index 60 makes template 49";
    const size_t slots = EnvironmentManager::instance()->enemyGridPositions.size();
    // Starts at 1 because the big enemy already fills one slot.
    for (size_t i = 1; i < slots; ++i) ASSERT_NE(logic.SpawnEnemySpinner(0, -1), nullptr);
    EXPECT_EQ(logic.SpawnEnemySpinner(0, -1), nullptr) << "no free slot, no enemy";
    EXPECT_EQ(logic.SpawnEnemySpinner(0, 99), nullptr) << "no such slot";
    // Refused spawns must not be registered with the manager.
    EXPECT_EQ(GameManager::instance()->enemies.size(), slots);
}

TEST_F(SpinnerSpawnLogicTest, TableGeneratorScalesAndNeverLowersTheHighestLevel) {
    GameSettings::Spinner.Set(9);
    GameSettings::ConsecutiveLose.Set(3);
    LoadMain(14, {4, 5, 7, 7});  // S = 6; listed medium, eased to easy
    SpinnerSpawnLogic& logic = *SpinnerSpawnLogic::instance();
    // Set after the level load and before GenerateEnemy, which reads the entry: medium with three
    // losses eases to easy.
    logic.levelProgression[14] = static_cast<int>(D::medium);
    logic.lastWinRateBeforeLoss = 0.5f;
    logic.GenerateEnemy(14);
    EXPECT_EQ(GameSettings::Spinner.Get(), 9) << "a lower reference level must not overwrite it";
    EXPECT_EQ(logic.diffucultyLevel, D::easy);
    const auto& enemies = GameManager::instance()->enemies;
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(enemies.size(), logic.spawnSpinnerDatas.size());
    for (CharacterBase* e : enemies) {
        // The catalogue index is the level minus one. Damage carries a further factor of 0.8, so
        // it ends at 0.8 x 0.576 = 0.4608 of the template's.
        const SpinnerTemplate& t = SpinnerCatalog::Shipped().Enemy(e->level - 1);
        EXPECT_NEAR(e->health, t.health * 0.576, t.health * 1e-5) << "easy adds no health; three losses x0.576";
        EXPECT_NEAR(e->damage, t.damage * 0.8 * 0.576, t.damage * 1e-5);
        // The maximum follows the scaled value, so an enemy starts at full health.
        EXPECT_FLOAT_EQ(e->maxHealth, e->health);
    }
    // Both boards top out at 7 and give the reference level 6; against a stored 2 it is now the
    // higher value.
    GameSettings::Spinner.Set(2);
    LoadMain(15, {7});
    logic.GenerateEnemy(15);
    EXPECT_EQ(GameSettings::Spinner.Get(), 6) << "a higher one is stored";
}

}  // namespace
