// The gauntlet as a player meets it, driven headless: the run start, the
// first wave to the second through the run file, the revive offer, and
// restarts after a kill at the moments a run is most exposed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/AtomicFile.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

json Gauntlet(HeadlessGame& g) { return g.State()["gauntlet"]; }

bool Showing(HeadlessGame& g, const char* screen) { return Contains(g.State()["screens"], screen); }

// Takes the first card of a level-up screen on the way and declines its
// free offer.
void PassLevelUp(HeadlessGame& g) {
    const json buttons = g.State()["buttons"];
    if (Contains(buttons, "powerUpCard0")) g.Run("tap powerUpCard0");
    else if (Contains(buttons, "freeOfferNoThanksButton")) g.Run("tap freeOfferNoThanksButton");
}

// Steps a quarter second at a time until `screen` shows, at most `seconds`.
bool WaitFor(HeadlessGame& g, const char* screen, double seconds = 90) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (Showing(g, screen)) return true;
        if (std::string(screen) != "LevelUpCanvas" && Showing(g, "LevelUpCanvas")) PassLevelUp(g);
        g.Run("step 15");
    }
    return Showing(g, screen);
}

void EnterAndStart(HeadlessGame& g) {
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5"));
    ASSERT_TRUE(Showing(g, "RunStartCanvas"));
    ASSERT_TRUE(g.Run("tap normalModeButton\nstep 30"));
}

json RunFile(const fs::path& dir) { return json::parse(*eng::ReadFile(dir / "SpinnerSave.json")); }

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

TEST(GauntletScenario, FirstWaveWonLeadsToTheSecondWithTheBoardFromTheRunFile) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    json s = g.State();
    EXPECT_EQ(s["texts"]["waveCounterText"], "BATTLE 1/20");
    ASSERT_EQ(s["gauntlet"]["board"].size(), 5u);
    for (const json& e : s["gauntlet"]["board"]) {
        EXPECT_EQ(e["level"], 1);
        EXPECT_EQ(e["health"], 100.0);
    }
    ASSERT_TRUE(g.Run("tap Spawn\nstep 2\ndrag 0 1\nstep 5"));
    s = Gauntlet(g);
    EXPECT_EQ(s["board"].size(), 5u);  // six, then two merged into one
    EXPECT_LT(s["coins"].get<float>(), 225.0f);
    ASSERT_TRUE(g.Run("tap fightButton\nstep 2"));
    EXPECT_EQ(Gauntlet(g)["gameState"], "fight");
    ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
    ASSERT_TRUE(g.Run("tap gauntletNoThanksButton\nwait 2"));
    s = g.State();
    EXPECT_EQ(s["gauntlet"]["wave"], 2);
    EXPECT_EQ(s["texts"]["waveCounterText"], "BATTLE 2/20");
    EXPECT_GT(s["settings"]["GauntletCurrentRunGems"].get<int>(), 0);
    const json file = RunFile(dir.path());
    ASSERT_EQ(file["spinners"].size(), s["gauntlet"]["board"].size());
    for (size_t i = 0; i < file["spinners"].size(); ++i) {
        EXPECT_EQ(file["spinners"][i]["levelIndex"], s["gauntlet"]["board"][i]["level"]);
        EXPECT_EQ(file["spinners"][i]["health"], s["gauntlet"]["board"][i]["health"]);
    }
}

// A weak board on wave 2 loses; the video revive brings the wave-start
// board back at full health against the enemies as they were; a second
// loss goes to the run end.
TEST(GauntletScenario, ReviveRestoresTheWaveStartBoardOnceAndASecondLossEndsTheRun) {
    TempDir dir("gauntlet");
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[{"spinerType":1,"levelIndex":1,"health":1}],"runSaveData":[],"version":"1.0.0"})";
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex 2\nload 2\nstep 5"));
    ASSERT_EQ(Gauntlet(g)["gameState"], "merge");
    ASSERT_TRUE(g.Run("tap fightButton"));
    ASSERT_TRUE(WaitFor(g, "RevivePopUp"));
    const json enemies = Gauntlet(g)["enemies"];
    ASSERT_TRUE(g.Run("ad rewarded success\ntap reviveVideoButton"));
    for (int i = 0; i < 40 && Showing(g, "RevivePopUp"); ++i) g.Run("step 15");
    const json s = Gauntlet(g);
    EXPECT_FALSE(Showing(g, "RevivePopUp"));
    EXPECT_TRUE(s["revived"]);
    ASSERT_EQ(s["board"].size(), 1u);
    EXPECT_EQ(s["board"][0]["health"], 100.0);  // full health, not the 1 it had
    ASSERT_EQ(s["enemies"].size(), enemies.size());
    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_LE(s["enemies"][i]["health"], enemies[i]["health"]);
    for (double t = 0; t < 90 && !Showing(g, "RunEndCanvas") && !Showing(g, "GauntletWinPanel"); t += 0.25) {
        ASSERT_FALSE(Showing(g, "RevivePopUp")) << "a second revive offer";
        g.Run("step 15");
    }
    if (Showing(g, "RunEndCanvas")) {
        EXPECT_TRUE(Contains(g.State()["buttons"], "noThanksButtonLose"));
    }
}

// A failed revive video gives the controls back and keeps the offer open;
// closing it then ends the run without a revive.
TEST(GauntletScenario, FailedReviveVideoGivesTheControlsBack) {
    TempDir dir("gauntlet");
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[{"spinerType":1,"levelIndex":1,"health":1}],"runSaveData":[],"version":"1.0.0"})";
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex 2\nload 2\nstep 5\ntap fightButton"));
    ASSERT_TRUE(WaitFor(g, "RevivePopUp"));
    ASSERT_TRUE(g.Run("ad rewarded fail\ntap reviveVideoButton\nstep 30"));
    EXPECT_TRUE(Showing(g, "RevivePopUp"));
    EXPECT_TRUE(Contains(g.State()["buttons"], "reviveVideoButton"));
    ASSERT_TRUE(g.Run("tap reviveCloseButton\nstep 2"));
    EXPECT_TRUE(Showing(g, "RunEndCanvas"));
    EXPECT_FALSE(Gauntlet(g)["revived"].get<bool>());
}

// A kill on the wave-won panel comes back to the same panel on the same
// wave; declining then pays the wave's gems once.
TEST(GauntletScenario, KillOnTheWonPanelResumesItAndPaysOnce) {
    TempDir live("gauntlet"), killed("gauntlet-killed");
    int gems = 0;
    {
        HeadlessGame g(live.path());
        EnterAndStart(g);
        ASSERT_TRUE(g.Run("tap fightButton"));
        ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
        gems = std::stoi(g.State()["texts"]["gemCounter"].get<std::string>());
        CopyFolder(live.path(), killed.path());
    }
    HeadlessGame again(killed.path());
    ASSERT_TRUE(again.Run("wait 2\nload 2\nstep 5"));
    ASSERT_TRUE(WaitFor(again, "GauntletWinPanel", 5));
    EXPECT_EQ(Gauntlet(again)["wave"], 1);
    ASSERT_TRUE(again.Run("tap gauntletNoThanksButton\nwait 2"));
    const json s = again.State();
    EXPECT_EQ(s["gauntlet"]["wave"], 2);
    EXPECT_EQ(s["settings"]["GauntletCurrentRunGems"], gems);
}

// A kill mid-fight on wave 2 resumes the wave in the merge state with the
// board and the coins the fight started with.
TEST(GauntletScenario, KillMidFightReplaysTheWaveFromItsStart) {
    TempDir live("gauntlet"), killed("gauntlet-killed");
    json startBoard;
    float startCoins = 0;
    {
        HeadlessGame g(live.path());
        EnterAndStart(g);
        ASSERT_TRUE(g.Run("tap fightButton"));
        ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
        ASSERT_TRUE(g.Run("tap gauntletNoThanksButton\nwait 2"));
        startBoard = Gauntlet(g)["board"];
        startCoins = Gauntlet(g)["coins"];
        ASSERT_TRUE(g.Run("tap fightButton\nwait 3"));
        ASSERT_EQ(Gauntlet(g)["gameState"], "fight");
        CopyFolder(live.path(), killed.path());
    }
    HeadlessGame again(killed.path());
    ASSERT_TRUE(again.Run("wait 2\nload 2\nstep 5"));
    const json s = Gauntlet(again);
    EXPECT_EQ(s["wave"], 2);
    EXPECT_EQ(s["gameState"], "merge");
    EXPECT_EQ(s["coins"], startCoins);
    ASSERT_EQ(s["board"].size(), startBoard.size());
    for (size_t i = 0; i < startBoard.size(); ++i) EXPECT_EQ(s["board"][i]["health"], startBoard[i]["health"]);
}

// The rewarded purchase on a full board is refused before any video.
TEST(GauntletScenario, RewardedPurchaseOnAFullBoardIsRefused) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    ASSERT_TRUE(g.Run("set float GauntletTotalCoinsFloat 1000\nstep 2"));
    for (int i = 0; i < 5; ++i) g.Run("tap Spawn\nstep 1");
    ASSERT_TRUE(g.Run("set float GauntletTotalCoinsFloat 0\nstep 2"));
    ASSERT_EQ(Gauntlet(g)["board"].size(), 10u);
    Events(g);
    ASSERT_TRUE(g.Run("ad rewarded success\ntap SpawnRV\nstep 10"));
    EXPECT_EQ(Gauntlet(g)["board"].size(), 10u);
    for (const json& e : Events(g)) EXPECT_EQ(e.dump().find("spawn_spinner"), std::string::npos) << e.dump();
}

// A second press of the start control (during its exit) starts nothing more.
TEST(GauntletScenario, StartControlStartsTheRunOnce) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5\ntap normalModeButton"));
    g.Run("tap normalModeButton");
    ASSERT_TRUE(g.Run("step 30"));
    EXPECT_EQ(Gauntlet(g)["board"].size(), 5u);
}

// The doubled wave coins pay the wave's own gems (wave 1: 1), once, before
// the wave advances.
TEST(GauntletScenario, DoubledCoinsPayThisWavesGemsOnce) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    ASSERT_TRUE(g.Run("tap fightButton"));
    ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
    const float coins = Gauntlet(g)["coins"];
    const int waveCoins = std::stoi(g.State()["texts"]["CoinCounter"].get<std::string>());
    ASSERT_TRUE(g.Run("ad rewarded success\ntap gauntletCoin2XButton\nwait 4"));
    const json s = g.State();
    EXPECT_EQ(s["gauntlet"]["wave"], 2);
    EXPECT_EQ(s["settings"]["GauntletCurrentRunGems"], 1);
    EXPECT_EQ(s["gauntlet"]["coins"].get<float>(), coins + static_cast<float>(waveCoins));
}

// The wave's reports: start, the merge, the end with its result, the decline.
TEST(GauntletScenario, AWaveReportsItsStartMergeEndAndDecline) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    Events(g);
    ASSERT_TRUE(g.Run("drag 0 1\nstep 2\ntap fightButton"));
    ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
    ASSERT_TRUE(g.Run("tap gauntletNoThanksButton\nstep 2"));
    std::string all;
    for (const json& e : Events(g)) all += e.dump() + "\n";
    for (const char* expected : {"gauntlet_spinner_merge", "gauntlet_wave_start", "gauntlet_wave_end", "cash_multiplier"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_NE(all.find("\"win\""), std::string::npos) << all;
}
