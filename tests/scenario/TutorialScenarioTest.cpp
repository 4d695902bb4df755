#include <gtest/gtest.h>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {
bool Shows(HeadlessGame& game, const char* screen) { return Contains(game.State()["screens"], screen); }
}  // namespace

// A new install: the spawn lesson's mask keeps spinners from being picked
// up; the second purchase starts the merge lesson, which hides the mask, so
// the first merge can happen and shows the fight button.
TEST(TutorialScenario, NewInstallBuysTwiceThenMerges) {
    TempDir dir("tutorial_ftue");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("set float TotalCoinsFloat 100\nload 1\nwait 1"));
    EXPECT_TRUE(Shows(game, "circleMask"));
    EXPECT_TRUE(Shows(game, "spawnHand"));
    EXPECT_FALSE(Contains(game.State()["buttons"], "fightButton"));
    ASSERT_TRUE(game.Run("tap Spawn\nstep 2"));
    EXPECT_TRUE(Shows(game, "circleMask"));
    ASSERT_TRUE(game.Run("tap Spawn\nstep 2"));
    EXPECT_FALSE(Shows(game, "circleMask"));
    EXPECT_TRUE(Shows(game, "mergeHand"));
    ASSERT_TRUE(game.Run("drag 1 0\nstep 5"));
    const json state = game.State();
    ASSERT_EQ(state["board"].size(), 1u);
    EXPECT_EQ(state["board"][0]["level"], 2);
    EXPECT_TRUE(Contains(state["buttons"], "fightButton"));
    EXPECT_FALSE(Shows(game, "mergeHand"));
    EXPECT_FALSE(Shows(game, "TutorialPanel"));
    EXPECT_EQ(state["settings"].value("MissionFirstTime", 0), 1);
}

// While the mask shows, a drag moves nothing.
TEST(TutorialScenario, TheMaskBlocksPickingUp) {
    TempDir dir("tutorial_mask");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("set float TotalCoinsFloat 100\nload 1\nwait 1\ntap Spawn\nstep 2\ndrag 0 5\nstep 2"));
    ASSERT_EQ(game.State()["board"].size(), 1u);
    EXPECT_EQ(game.State()["board"][0]["slot"], 0);
}

// Level index 1: the missions hand shows; pressing it reaches the missions
// button below it, which opens the missions and acknowledges the hand once.
TEST(TutorialScenario, MissionsHandAtTheSecondLevel) {
    TempDir dir("tutorial_missions");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("set int LevelNoInfinity 1\nload 1\nwait 1"));
    EXPECT_TRUE(Shows(game, "MissionTutHand"));
    Events(game);
    ASSERT_TRUE(game.Run("tap MissionTutHand\nstep 1"));
    EXPECT_FALSE(Shows(game, "MissionTutHand"));
    int acknowledged = 0;
    for (const json& e : Events(game)) acknowledged += e.value("element", "") == "open_missions_UI";
    EXPECT_EQ(acknowledged, 1);
}

// The collection counts the reached levels: one of fifty on a new install,
// every tile at the last level (a stored level past it reads as the last).
TEST(TutorialScenario, CollectionCountsReachedLevels) {
    TempDir dir("collection");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("set int MissionFirstTime 1\nset int CollectionNewSpinner 1\nload 1\nwait 1"));
    ASSERT_TRUE(game.Run("tap CollectionButton\nstep 1"));
    json state = game.State();
    EXPECT_TRUE(Contains(state["screens"], "CollectionPanel"));
    EXPECT_EQ(state["texts"]["collectionCount"], "1/50");
    EXPECT_TRUE(state["texts"].contains("collectionTile0Health"));
    EXPECT_FALSE(state["texts"].contains("collectionTile1Health"));
    EXPECT_EQ(state["settings"].value("CollectionNewSpinner", 1), 0);
    // Dragging up the grid scrolls to later rows.
    ASSERT_TRUE(game.Run("pointer down 270 700\npointer move 270 400\npointer move 270 100\npointer up 270 100\nstep 1"));
    EXPECT_TRUE(game.State()["texts"].contains("collectionTile20Number"));
    ASSERT_TRUE(game.Run("tap CollectionCloseButton\nset int Spinner 70\nstep 1\ntap CollectionButton\nstep 1"));
    state = game.State();
    EXPECT_EQ(state["texts"]["collectionCount"], "50/50");
    EXPECT_TRUE(state["texts"].contains("collectionTile0Health"));
    ASSERT_TRUE(game.Run("pointer down 270 700\npointer move 270 100\npointer move 270 -900\npointer move 270 -2000\npointer up 270 -2000\nstep 1"));
    EXPECT_TRUE(game.State()["texts"].contains("collectionTile49Health"));
}
