/*
 * Checks the gauntlet's number rules and its shipped content. The first tests call value functions
 * directly, covering power-up queries, enemy scaling, rewards, merges and labels. Those on
 * GauntletStoreTest go through stored settings and the shared save, which the fixture points at a
 * temporary folder and empties before each test. The last one loads the run catalogue and makes
 * sure that a load with too few player templates is refused.
 */
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "content/GauntletCatalog.h"
#include "content/JsonFields.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/MergeActionManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunEndCanvas.h"
#include "gauntlet/RunStartCanvasGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SaveSystem.h"
#include "gauntlet/UIManagerGauntlet.h"
#include "../foundation/StoreFixture.h"

using GS = GameSettingsGauntlet;
using Chapter = ChapterDifficultyLevel;

// With nothing owned the value queries hand their input back (callers apply
// the answer), and the others answer "does not fire".
TEST(GauntletPowerUps, NeutralQueriesChangeNothing) {
    // This is the shared manager, so the neutral answers below depend on no power-up having been
    // added to it beforehand.
    PowerUpManager& p = PowerUpManager::Get();
    PlayerSpinnerGauntlet player;
    EXPECT_EQ(p.CheckForHealthPowerUps(140, player), 140);
    EXPECT_EQ(p.CheckForDamagePowerUps(37.5f, player, player), 37.5f);
    EXPECT_EQ(p.CheckForFirstBlow(player), 0);
    EXPECT_FALSE(p.CheckForDodge(player));
    EXPECT_EQ(p.CheckForGhostForm(player), 0);
    EXPECT_EQ(p.CheckForZap(player), 0);
    EXPECT_EQ(p.CheckForSurvivor(player), 0);
    EXPECT_FALSE(p.CheckForMergeMaster(player));
}

TEST(GauntletRules, SCurveTable) {
    struct Row { Chapter c; int wave; float s; } rows[] = {
        {Chapter::normal, 1, 0.6737f}, {Chapter::normal, 10, 1.25f}, {Chapter::normal, 20, 1.8451f},
        {Chapter::hard, 5, 0.9717f}, {Chapter::hard, 15, 2.3862f}, {Chapter::extreme, 10, 2.5564f},
        {Chapter::extreme, 20, 3.4989f}};
    // The expected values are rounded to four decimals, hence the small tolerance. The wave is
    // printed on failure to identify the row.
    for (const Row& r : rows) EXPECT_NEAR(EnemySpawnLogicNewGauntlet::SCurve(r.wave, r.c), r.s, 2e-4f) << r.wave;
    // Run indexes count from zero, and an index past the third stays at extreme.
    EXPECT_EQ(EnemySpawnLogicNewGauntlet::ChapterFor(0), Chapter::normal);
    EXPECT_EQ(EnemySpawnLogicNewGauntlet::ChapterFor(1), Chapter::hard);
    EXPECT_EQ(EnemySpawnLogicNewGauntlet::ChapterFor(2), Chapter::extreme);
    EXPECT_EQ(EnemySpawnLogicNewGauntlet::ChapterFor(5), Chapter::extreme);
}

TEST(GauntletRules, RewardsAndMerges) {
    // Run end: 28 at wave 7, doubled after one win, tripled after more.
    EXPECT_EQ(RunEndCanvas::RunGemReward(7, 0), 28);
    EXPECT_EQ(RunEndCanvas::RunGemReward(7, 1), 56);
    EXPECT_EQ(RunEndCanvas::RunGemReward(7, 2), 84);
    EXPECT_EQ(RunEndCanvas::RunGemReward(7, 5), 84);
    // Merge master two levels up, clamped to the highest template.
    EXPECT_EQ(MergeActionManagerGauntlet::MergeResultIndex(3, false, 12), 3);
    // Index 3 comes back as it is without merge master and as 4 with it, so the flag adds one
    // step. Of 12 templates the last index is 11, where the extra step has no effect.
    EXPECT_EQ(MergeActionManagerGauntlet::MergeResultIndex(3, true, 12), 4);
    EXPECT_EQ(MergeActionManagerGauntlet::MergeResultIndex(11, true, 12), 11);
    EXPECT_EQ(UIManagerGauntlet::WaveCounter(3, 20), "BATTLE 3/20");
    EXPECT_EQ(RunStartCanvasGauntlet::BestRecordText(0, 20), "BEST RECORD <size=45><color=#00ff00ff> - -</color></size>");
}

// The base SetUp comes first because it opens and binds the store. The save is a shared object
// that outlives a test, so it is reset here to keep one test's runs out of the next.
class GauntletStoreTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        SaveSystem::SetFolderForTests(dir.path());
        SaveManagerGauntlet::Get().save = {};
    }
    void TearDown() override {
        SaveSystem::SetFolderForTests({});
        StoreFixture::TearDown();
    }
};

// The reward is the level index times wins + 1, with the factor held at 3: at level 7 that gives
// 7, 14 and 21, and five wins still give 21. The run index is 0 because the save holds a single
// run.
TEST_F(GauntletStoreTest, GemRewardByWins) {
    GS::GauntletLevelIndex.Set(7);
    GS::CurrentRunIndex.Set(0);
    for (auto [wins, gems] : {std::pair{0, 7}, {1, 14}, {2, 21}, {5, 21}}) {
        SaveManagerGauntlet::Get().save.runSaveData = {{wins, 0, 0}};
        EXPECT_EQ(BalanceManagerGauntlet::GetGemReward(), gems) << wins;
    }
}

TEST_F(GauntletStoreTest, ModifiersStayInTheirRanges) {
    // Setting 0.3 is cut to the upper limit of 0.25, and an update by -1 stops at 0.
    EnemySpawnLogicNewGauntlet::SetModifierTwoRV(0.3f);
    EXPECT_FLOAT_EQ(GS::ModifierTwoRVGauntlet.Get(), 0.25f);
    EnemySpawnLogicNewGauntlet::UpdateModifierTwoRV(-1);
    EXPECT_FLOAT_EQ(GS::ModifierTwoRVGauntlet.Get(), 0);
    GS::ModifierTwoRVGauntlet.Set(0.25f);
    GS::ModifierTwoRunProgressGauntlet.Set(0.25f);
    // The two parts add up to 0.5, but the result is held at 0.4.
    EXPECT_FLOAT_EQ(EnemySpawnLogicNewGauntlet::GetModifierTwo(), 0.4f);
    // A damaged stored modifier is read within range, never as a negative pool.
    GS::ModifierTwoRVGauntlet.Set(-7.0f);
    // NaN compares false with everything, so a plain range check can let it through; the read has
    // to turn it into 0 as well.
    GS::ModifierTwoRunProgressGauntlet.Set(NAN);
    EXPECT_FLOAT_EQ(EnemySpawnLogicNewGauntlet::GetModifierTwo(), 0);
}

TEST(GauntletContent, ShippedRunsAndTheTemplateRule) {
    const GauntletCatalog& c = GauntletCatalog::Shipped();
    ASSERT_GE(c.runs.size(), 3u);
    for (const GauntletRun& r : c.runs) {
        EXPECT_EQ(r.waves.size(), 20u);
        EXPECT_TRUE(std::any_of(r.waves.begin(), r.waves.end(), [](const GauntletWave& w) { return w.bossLevel; }));
    }
    GauntletCatalog out;
    std::string error;
    // The count of 1 is below the two player templates the loader needs, so it refuses the shipped
    // file even though its runs have just passed.
    EXPECT_FALSE(GauntletCatalog::Load(content::ContentFolder() / "gauntlet.json", 1, 12, out, error));
    EXPECT_NE(error.find("at least two player templates"), std::string::npos) << error;
}
