// The gauntlet's run screens as a player meets them, driven headless: the
// wave-won panel's arrow multiplier, the run end's reward through a kill, the
// run's reports and the idle advert of the gauntlet scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/CameraManager.h"
#include "gauntlet/BossSpinnerGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/RunStartCanvasGauntlet.h"
#include "content/BoardLayout.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "support/GauntletSession.h"
#include "support/TempDir.h"

using nlohmann::json;
namespace fs = std::filesystem;
using namespace gauntlet_session;

namespace {

json Settings(HeadlessGame& g) { return g.State()["settings"]; }

// Wins wave 1 and waits for the panel's counters to finish.
void WinFirstWave(HeadlessGame& g) {
    EnterAndStart(g);
    ASSERT_TRUE(g.Run("tap fightButton"));
    ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
    ASSERT_TRUE(g.Run("wait 1.5"));
}

int Number(HeadlessGame& g, const char* text) { return std::stoi(g.State()["texts"][text].get<std::string>()); }

// A weak one-spinner board on wave `wave` with the revive used, so the loss
// goes straight to the run end.
void LoseWithoutRevive(HeadlessGame& g, const fs::path& dir, int wave, int abilityPoints) {
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[{"spinerType":1,"levelIndex":1,"health":1}],)"
        << R"("abilitySaveData":[{"abilitieType":0,"abilityLevel":1,"fillAmount":1}],"runSaveData":[],"version":"1.0.0"})";
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex " + std::to_string(wave) +
                      "\nset int GauntletRevived 1\nset int GauntletCurrentRunAbilityPoints " +
                      std::to_string(abilityPoints) + "\nload 2\nstep 5\ntap fightButton"));
    ASSERT_TRUE(WaitFor(g, "RunEndCanvas"));
}

bool HasEvent(const std::vector<json>& events, const std::string& category, const std::string& element,
              const std::string& action) {
    for (const json& e : events)
        if (e["category"] == category && e["element"] == element && e["action"] == action) return true;
    return false;
}

}  // namespace

// The arrow's video pays the wave's coins times the multiple under the arrow
// and, before the wave advances, the wave's gems and ability points.
TEST(GauntletRunScreens, ArrowMultiplierPaysTheMultipleAndTheWavesRewards) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    WinFirstWave(g);
    ASSERT_TRUE(Contains(g.State()["buttons"], "coinMultiplierButton"));
    const float coins = Gauntlet(g)["coins"];
    const int waveCoins = Number(g, "CoinCounter");
    const int points = Number(g, "abilityPointsCounter");
    ASSERT_GT(waveCoins, 0);
    ASSERT_TRUE(g.Run("ad rewarded success\ntap coinMultiplierButton\nwait 4"));
    const json s = g.State();
    EXPECT_EQ(s["gauntlet"]["wave"], 2);
    EXPECT_EQ(s["settings"]["GauntletCurrentRunGems"], 1);
    EXPECT_EQ(s["settings"]["GauntletCurrentRunAbilityPoints"], points);
    const float paid = s["gauntlet"]["coins"].get<float>() - coins;
    const float multiple = paid / static_cast<float>(waveCoins);
    EXPECT_TRUE(multiple == 2 || multiple == 3 || multiple == 4 || multiple == 5) << paid << " for " << waveCoins;
}

// A failed arrow video gives every control back; the decline then pays the
// wave's gems once and goes on.
TEST(GauntletRunScreens, FailedArrowVideoGivesTheControlsBack) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    WinFirstWave(g);
    ASSERT_TRUE(g.Run("ad rewarded fail\ntap coinMultiplierButton\nwait 2"));
    ASSERT_TRUE(Showing(g, "GauntletWinPanel"));
    EXPECT_EQ(Gauntlet(g)["wave"], 1);
    ASSERT_TRUE(g.Run("tap gauntletNoThanksButton\nwait 2"));
    EXPECT_EQ(Gauntlet(g)["wave"], 2);
    EXPECT_EQ(Settings(g)["GauntletCurrentRunGems"], 1);
}

// The run end's counts land on 1 + 2 + 3 gems for wave 3 and on the run's
// points; the statistics read the waves reached.
TEST(GauntletRunScreens, RunEndCountsTheTriangularRewardAndShowsTheStatistics) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    LoseWithoutRevive(g, dir.path(), 3, 12);
    ASSERT_TRUE(g.Run("wait 2"));
    const json texts = g.State()["texts"];
    EXPECT_EQ(texts["gemCountTextStats"], "6");
    EXPECT_EQ(texts["abilityPointsTextStats"], "12");
    EXPECT_EQ(texts["wavesCleared"], "3/20 WAVES COMPLETED!");
    EXPECT_TRUE(Contains(g.State()["buttons"], "noThanksButtonLose"));
}

// A kill on the run end before the claim keeps the reward: the next visit
// pays it, once; a store that already holds the payment pays nothing more.
TEST(GauntletRunScreens, KillBeforeTheRunEndClaimPaysTheRewardOnceAtTheNextVisit) {
    TempDir live("gauntlet"), killed("gauntlet-killed"), storeAhead("gauntlet-ahead");
    int gemsBefore = 0, pointsBefore = 0;
    {
        HeadlessGame g(live.path());
        LoseWithoutRevive(g, live.path(), 4, 9);
        gemsBefore = Gauntlet(g)["gems"];
        pointsBefore = Gauntlet(g)["abilityPoints"];
        CopyFolder(live.path(), killed.path());
        CopyFolder(live.path(), storeAhead.path());
    }
    {
        HeadlessGame again(killed.path());
        ASSERT_TRUE(again.Run("wait 2\nload 2\nstep 5"));
        EXPECT_TRUE(Showing(again, "RunStartCanvas"));
        EXPECT_EQ(Gauntlet(again)["gems"], gemsBefore + 10);  // 1 + 2 + 3 + 4
        EXPECT_EQ(Gauntlet(again)["abilityPoints"], pointsBefore + 9);
        ASSERT_TRUE(again.Run("load 1\nwait 2\nload 2\nstep 5"));
        EXPECT_EQ(Gauntlet(again)["gems"], gemsBefore + 10);
    }
    // The payment's store commit landed, the run file's did not.
    const json file = RunFile(storeAhead.path());
    ASSERT_GT(file["unclaimedRunRewardId"].get<int>(), 0);
    HeadlessGame ahead(storeAhead.path());
    ASSERT_TRUE(ahead.Run("wait 2\nset int GauntletRunRewardPaid " + std::to_string(file["unclaimedRunRewardId"].get<int>()) +
                          "\nset int GauntletTotalGems " + std::to_string(gemsBefore + 10) + "\nload 2\nstep 5"));
    EXPECT_EQ(Gauntlet(ahead)["gems"], gemsBefore + 10);
    EXPECT_EQ(RunFile(storeAhead.path())["unclaimedRunRewardId"], 0);
}

// The run's start, its first wave and the wave-won panel send their
// onboarding steps and wallet reports, each step once.
TEST(GauntletRunScreens, TheFirstRunReportsItsStepsAndWallets) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5"));
    Events(g);
    ASSERT_TRUE(g.Run("tap normalModeButton\nstep 30"));
    std::vector<json> e = Events(g);
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_run_1", "5"));
    EXPECT_TRUE(HasEvent(e, "ue", "gauntlet_run_start_1", "3"));
    EXPECT_TRUE(HasEvent(e, "run_start", "chapter_1_1", ""));  // the gem wallet
    EXPECT_TRUE(HasEvent(e, "gauntlet_run_start", "chapter_1_1", ""));
    ASSERT_TRUE(g.Run("tap fightButton"));
    ASSERT_TRUE(WaitFor(g, "GauntletWinPanel"));
    e = Events(g);
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_wave_1_start", "6"));
    EXPECT_TRUE(HasEvent(e, "wave_start", "wave_1", ""));  // the cash wallet
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_wave_1_end", "7"));
    EXPECT_TRUE(HasEvent(e, "ue", "gauntlet_wave_1_end", "4"));
    EXPECT_TRUE(HasEvent(e, "wave_end", "wave_1", ""));
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_wave_end", "12"));
    EXPECT_TRUE(HasEvent(e, "hit_earning", "wave_1", "spinner"));
    ASSERT_TRUE(g.Run("tap gauntletNoThanksButton\nwait 2\ntap fightButton"));
    ASSERT_TRUE(WaitFor(g, "GauntletWinPanel") || Showing(g, "RevivePopUp") || Showing(g, "RunEndCanvas"));
    e = Events(g);
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_second_wave_load", "13"));
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_second_wave_start", "14"));
    EXPECT_FALSE(HasEvent(e, "ftue", "gauntlet_wave_1_start", "6"));
}

// The run end after a loss reports the run's end with its abilities and the
// rewards it pays.
TEST(GauntletRunScreens, TheRunEndReportsTheEndAndTheRewards) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    Events(g);
    LoseWithoutRevive(g, dir.path(), 3, 5);
    std::vector<json> e = Events(g);
    bool runEnd = false;
    for (const json& x : e)
        if (x["category"] == "gauntlet_run_end") {
            runEnd = true;
            EXPECT_EQ(x["action"], "waves_cleared_2");
            EXPECT_EQ(x["dimension1"], "freeze_1");
        }
    EXPECT_TRUE(runEnd);
    EXPECT_TRUE(HasEvent(e, "ftue", "gauntlet_end_run", "16"));
    ASSERT_TRUE(g.Run("wait 1\ntap noThanksButtonLose\nstep 2"));
    e = Events(g);
    EXPECT_TRUE(HasEvent(e, "end_of_run", "chapter_1_1", "wave_3"));
}

// In the gauntlet scene too, 15 s without a touch asks for the idle
// interstitial once the run has an attempt.
TEST(GauntletRunScreens, IdleAdvertAsksInTheGauntletScene) {
    TempDir dir("gauntlet");
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[],"runSaveData":[{"numOfWins":0,"maxLevelReached":3,"numOfAttempts":1}],"version":"1.0.0"})";
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5"));
    Events(g);
    ASSERT_TRUE(g.Run("wait 10"));
    EXPECT_FALSE(HasEvent(Events(g), "idle_ad", "wave_1", "request"));
    ASSERT_TRUE(g.Run("wait 6"));
    EXPECT_TRUE(HasEvent(Events(g), "idle_ad", "wave_1", "request"));
}

// A boss fight keeps the arena's rim and the whole boss, its size included,
// inside the portrait view.
TEST(GauntletRunScreens, TheFightCameraKeepsTheBossAndTheRimInView) {
    TempDir dir("gauntlet");
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[{"spinerType":1,"levelIndex":6,"health":900},{"spinerType":1,"levelIndex":6,"health":900}],)"
        << R"("runSaveData":[],"version":"1.0.0"})";
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex 5\nload 2\nstep 5\ntap fightButton"));
    GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->currentGameState, GameStates::fight);
    const FightCameraFeel& feel = BoardLayout::Shipped().fightCamera;
    int bossChecks = 0;
    for (int frame = 0; frame < 60 * 40 && gm->currentGameState == GameStates::fight; frame += 5) {
        ASSERT_TRUE(g.Run("step 5"));
        if (CameraManager::instance()->IsBlending()) continue;
        const eng::Camera camera(CameraManager::ViewPose());
        auto onScreen = [&](eng::Vec3 at) {
            const eng::Vec2 p = camera.WorldToScreen(at).position;
            return p.x >= 0 && p.x <= 540 && p.y >= feel.topClear - 1 && p.y <= 960;
        };
        for (const SpinnerBaseGauntlet* e : gm->spawnedEnemySpinners) {
            const auto* boss = dynamic_cast<const BossSpinnerGauntlet*>(e);
            if (!boss || boss->dead) continue;
            ++bossChecks;
            const eng::Vec3 c = boss->object().transform.position();
            const float r = boss->sphereCollider->radius;
            for (eng::Vec3 edge : {c + eng::Vec3{r, 0, 0}, c - eng::Vec3{r, 0, 0}, c + eng::Vec3{0, 0, r}, c - eng::Vec3{0, 0, r}})
                ASSERT_TRUE(onScreen(edge)) << "boss edge off screen at frame " << frame;
        }
        const BoardLayout& b = BoardLayout::Shipped();
        for (int i = 0; i < 24; ++i) {
            const float a = 2 * eng::kPi * static_cast<float>(i) / 24;
            ASSERT_TRUE(onScreen(b.arenaCenter + eng::Vec3{std::cos(a), 0, std::sin(a)} * b.arenaRadius)) << "rim";
        }
    }
    EXPECT_GT(bossChecks, 0);
}

// The run start shows the event's time left once a schedule answers, and
// nothing before.
TEST(GauntletRunScreens, RunStartShowsTheEventTimeOnlyWithASchedule) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5"));
    EXPECT_FALSE(g.State()["texts"].contains("timer"));
    RunStartCanvasGauntlet::eventTimeLeft = [] {
        return RunStartCanvasGauntlet::EventTime{std::chrono::hours(29), true};
    };
    ASSERT_TRUE(g.Run("load 2\nstep 5"));
    RunStartCanvasGauntlet::eventTimeLeft = nullptr;
    ASSERT_TRUE(g.State()["texts"].contains("timer"));
    EXPECT_NE(g.State()["texts"]["timer"].get<std::string>().find("Event ends in"), std::string::npos) << g.State()["texts"]["timer"];
}

// Winning the last wave opens the run end as a win with the badge of the
// run's wins so far (the first: bronze and the hard mode's notice), and
// reports the first win once.
TEST(GauntletRunScreens, TheLastWaveWonShowsTheBadgeOfTheWins) {
    struct Case {
        int winsBefore;
        const char* badge;
        const char* step;
    };
    for (const Case& c : {Case{0, "bronzeBadgeWin", "24"}, Case{1, "silverBadgeWin", "25"}, Case{4, "goldBadgeWin", "26"}}) {
        TempDir dir("gauntlet");
        std::ofstream(dir / "SpinnerSave.json")
            << R"({"spinners":[{"spinerType":1,"levelIndex":3,"health":361}],"runSaveData":[{"numOfWins":)" << c.winsBefore
            << R"(,"maxLevelReached":0,"numOfAttempts":0}],"version":"1.0.0"})";
        HeadlessGame g(dir.path());
        ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex 20\nload 2\nstep 5\ntap fightButton"));
        Events(g);
        GameManagerGauntlet::instance()->spawnedEnemySpinners.clear();  // the last enemy falls
        ASSERT_TRUE(WaitFor(g, "RunEndCanvas", 5));
        ASSERT_TRUE(g.Run("wait 1.5"));
        const json s = g.State();
        const int sum = 20 * 21 / 2;
        EXPECT_EQ(s["texts"]["gemCountTextWin"], std::to_string(c.winsBefore == 0 ? sum : c.winsBefore == 1 ? sum * 2 : sum * 3));
        EXPECT_TRUE(Contains(s["screens"], "RunEndCanvas"));
        const std::vector<json> events = Events(g);
        EXPECT_TRUE(HasEvent(events, "ftue", std::string("gauntlet_") +
                                                 (c.winsBefore == 0 ? "normal" : c.winsBefore == 1 ? "hard" : "extreme") +
                                                 "_mode_win", c.step));
        // The chapter names the run's difficulty: 1 normal, 2 hard, 3 extreme.
        const std::string chapter = "chapter_1_" + std::to_string(c.winsBefore == 0 ? 1 : c.winsBefore == 1 ? 2 : 3);
        EXPECT_TRUE(HasEvent(events, "gauntlet_run_end", chapter, "waves_cleared_20")) << chapter;
        EXPECT_EQ(s["texts"].contains("hardModeUnlocked"), c.winsBefore == 0);
        EXPECT_TRUE(s["texts"].contains(std::string(c.badge) + "Rank")) << c.badge;
        for (const char* other : {"bronzeBadgeWin", "silverBadgeWin", "goldBadgeWin"}) {
            if (std::string(other) == c.badge) continue;
            EXPECT_FALSE(s["texts"].contains(std::string(other) + "Rank")) << other;
        }
        ASSERT_TRUE(g.Run("screenshot " + (fs::path(dir.path()) / "win.png").string()));
    }
}

// The very first run of the first event claims through tap-to-continue,
// shown after its text, with no double; the claim pays once and, with no
// upgrade lesson installed, a new run's start follows.
TEST(GauntletRunScreens, FirstRunOfTheFirstEventClaimsByTapToContinue) {
    TempDir dir("gauntlet");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("set int GauntletIteration 1"));
    LoseWithoutRevive(g, dir.path(), 2, 6);
    const int gems = Gauntlet(g)["gems"];
    ASSERT_TRUE(g.Run("wait 0.5"));
    EXPECT_FALSE(Contains(g.State()["buttons"], "tapToContinueButton"));
    EXPECT_TRUE(g.State()["texts"].contains("tapToContinueText"));
    ASSERT_TRUE(g.Run("wait 1"));
    const json buttons = g.State()["buttons"];
    EXPECT_TRUE(Contains(buttons, "tapToContinueButton"));
    EXPECT_FALSE(Contains(buttons, "twoXButtonLose"));
    ASSERT_TRUE(g.Run("tap tapToContinueButton\nstep 2"));
    EXPECT_EQ(Gauntlet(g)["gems"], gems + 3);
    ASSERT_TRUE(g.Run("wait 2.5"));
    EXPECT_TRUE(Showing(g, "RunStartCanvas"));
    EXPECT_EQ(Gauntlet(g)["gems"], gems + 3);
}
