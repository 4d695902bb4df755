#include <gtest/gtest.h>

#include <string>

#include "gauntlet/SpawnManagerGauntlet.h"
#include "platform/services/AnalyticsLogReader.h"
#include "support/GameProcess.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

// Events sent at their moment with the right texts, and not when the moment
// did not happen.
namespace {

using json = nlohmann::json;

int Count(const std::vector<json>& events, const std::string& category, const std::string& action) {
    int n = 0;
    for (const json& e : events) n += e.value("category", "") == category && e.value("action", "") == action ? 1 : 0;
    return n;
}

}  // namespace

// Seed 1 loses level 5 (listed medium) once and plays it again: both fights
// report the listed tier, not the eased one the enemy side is made with. A
// lost fight ends with an empty board, whose summary is 0 and 0.
TEST(AnalyticsMoments, BattleEventsNameTheListedTierAndAnEmptyBoardIsZero) {
    TempDir dir("battle_events");
    const GameProcess r = GameProcess::Run("--headless --autoplay --levels 6 --seed 1 --data-dir " + dir.path().string(), "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const eng::AnalyticsLog log = eng::AnalyticsLog::Read(dir.path());
    int level5Starts = 0, losses = 0;
    for (const json& e : log.events) {
        const std::string category = e.value("category", "");
        if ((category == "battle_start" || category == "battle_end") && e.value("element", "") == "level_5") {
            level5Starts += category == "battle_start" ? 1 : 0;
            EXPECT_EQ(e.value("dimension1", ""), "medium") << e.dump();
        }
        if (category == "battle_end" && e.value("action", "") == "lose") {
            ++losses;
            EXPECT_EQ(e.value("dimension2", ""), "0") << e.dump();
            EXPECT_EQ(e.value("dimension3", ""), "0") << e.dump();
        }
    }
    EXPECT_EQ(level5Starts, 2);
    EXPECT_EQ(losses, 1);
}

// The rewarded purchase's video pays out after the board filled up while it
// played: the video's success is reported, the purchase ("buy") is not.
TEST(AnalyticsMoments, GauntletRewardedPurchaseThatPlacesNothingIsNotReportedAsBought) {
    TempDir dir("gauntlet_rv");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5\ntap normalModeButton\nstep 30"));
    ASSERT_TRUE(g.Run("set float GauntletTotalCoinsFloat 0\nstep 2"));
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    ASSERT_TRUE(spawner);
    ASSERT_GE(spawner->GetPlayerFirstEmptyGridIndex(), 0);
    Events(g);
    ASSERT_TRUE(g.Run("ad rewarded success\ntap SpawnRV"));
    // The result comes on a later frame; the board fills up before it.
    while (spawner->GetPlayerFirstEmptyGridIndex() >= 0) spawner->SpawnPlayerSpinner();
    ASSERT_TRUE(g.Run("step 30"));
    const std::vector<json> events = Events(g);
    EXPECT_EQ(Count(events, "spawn_spinner", "success"), 1);
    EXPECT_EQ(Count(events, "gauntlet_spawn_spinner", "click"), 1);
    EXPECT_EQ(Count(events, "gauntlet_spawn_spinner", "buy"), 0);
}

// The second-wave-load step comes with a gauntlet scene that starts at a
// wave above 1, once an install; a discarded run starts afresh at wave 1 and
// sends nothing. The hard reset of a new iteration clears only the
// per-iteration steps.
TEST(AnalyticsMoments, SecondWaveLoadIsSentForAResumedWaveNotForADiscardedRun) {
    TempDir dir("second_wave");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5\ntap normalModeButton\nstep 30"));
    Events(g);
    ASSERT_TRUE(g.Run("set int GauntletLevelIndex 3\nset int GauntletShouldReset 1\nload 2\nstep 5"));
    EXPECT_TRUE(Contains(g.State()["screens"], "RunStartCanvas"));
    EXPECT_EQ(Count(Events(g), "ftue", "13"), 0);
    ASSERT_TRUE(g.Run("tap normalModeButton\nstep 30\nset int GauntletLevelIndex 3\nload 2\nstep 5\nload 2\nstep 5"));
    EXPECT_EQ(Count(Events(g), "ftue", "13"), 1);
    EXPECT_EQ(g.State()["settings"]["GauntletFTUE13"], 1);
}
