/*
 * Plays the daily reward from end to end through scripted commands: the panel appears on a level
 * load, a claim stores day, time and coins, and closing the panel lets the level start. State is
 * read back as the JSON the game reports. Start steps are counted in the log, which is cleared
 * just before the action being measured. One scenario uses two processes on one data folder, since
 * a kill would end the test's own process. The last test covers the text forms of a claim time.
 */
#include <gtest/gtest.h>

#include <string>

#include "meta/DailyClaimTime.h"
#include "meta/DailyRewardsManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "support/GameProcess.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

constexpr const char* kLevelStartSteps = "Level start steps:";

// Takes the last line that starts with a brace as the report, or the first brace if no such line
// follows a newline. Everything after it is parsed too, so nothing but white space may follow the
// report; output without a brace throws.
json LastState(const std::string& out) {
    const size_t at = out.rfind("\n{");
    return json::parse(out.substr(at == std::string::npos ? out.find('{') : at + 1));
}

bool PanelShows(const json& state) { return Contains(state["screens"], "DailyRewardPanel"); }

// The third level of a new install: the panel is offered there.
void ToThirdLevel(HeadlessGame& game) {
    // A failed ASSERT here leaves just this helper; the calling test goes on.
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("clock set 2024-03-01T10:00:00Z\nset int LevelNoInfinity 2\nload 1\nwait 1"));
}

}  // namespace

TEST(DailyRewardScenario, ANewInstallIsOfferedDayZeroAndTheClaimStoresDayAndTimeTogether) {
    TempDir dir("daily_claim");
    HeadlessGame game(dir.path());
    ToThirdLevel(game);
    json state = game.State();
    ASSERT_TRUE(PanelShows(state));
    EXPECT_TRUE(state["daily"]["due"]);
    EXPECT_EQ(state["daily"]["day"], 0);
    EXPECT_TRUE(Contains(state["buttons"], "DailyClaimButton"));
    const float before = state["settings"].value("TotalCoinsFloat", 0.0f);
    ASSERT_TRUE(game.Run("tap DailyClaimButton\nstep 5"));
    state = game.State();
    EXPECT_EQ(state["daily"]["day"], 1);
    EXPECT_FALSE(state["daily"]["due"]);
    const std::string claim = state["daily"]["lastClaim"];
    // The first 17 characters stop before the seconds, which may have moved on during the waits.
    EXPECT_EQ(claim.substr(0, 17), "2024-03-01T10:00:") << claim;  // ISO 8601 with its offset
    EXPECT_EQ(claim.substr(claim.size() - 6), "+00:00") << claim;
    EXPECT_FLOAT_EQ(state["settings"].value("TotalCoinsFloat", 0.0f), before + 100);
    ASSERT_TRUE(Contains(state["buttons"], "DailyCloseButton"));
    // The level's start steps wait for the panel to close, so the log counted from here must show
    // them once.
    eng::Log::Clear();
    ASSERT_TRUE(game.Run("tap DailyCloseButton\nstep 2"));
    EXPECT_FALSE(PanelShows(game.State()));
    EXPECT_EQ(eng::Log::Count(kLevelStartSteps), 1);
}

TEST(DailyRewardScenario, AKillWithThePanelOpenOffersTheSameDayAgain) {
    TempDir dir("daily_kill");
    const std::string args = "--headless --data-dir " + dir.path().string();
    // The kill follows the report with no claim made, so the second process must find day 0 still
    // due in the same folder.
    const GameProcess first = GameProcess::Run(args, "wait 2\nset int LevelNoInfinity 2\nload 1\nwait 1\nstate\nkill\n");
    ASSERT_TRUE(PanelShows(LastState(first.out))) << first.err;
    const GameProcess second = GameProcess::Run(args, "wait 2\nstate\nquit\n");
    const json state = LastState(second.out);
    EXPECT_TRUE(PanelShows(state));
    EXPECT_EQ(state["daily"]["day"], 0);
    EXPECT_TRUE(state["daily"]["due"]);
}

TEST(DailyRewardScenario, TheNextDayIsDueOnlyAfterTwentyFourHoursAndTheStepsRunOnce) {
    TempDir dir("daily_clock");
    HeadlessGame game(dir.path());
    ToThirdLevel(game);
    ASSERT_TRUE(game.Run("tap DailyClaimButton\nstep 5\ntap DailyCloseButton\nstep 2"));
    // Still the launch's first session: every load asks for the panel.
    eng::Log::Clear();
    // 82800 seconds are 23 hours, leaving 3600 to wait; the tolerance covers time spent in the
    // commands. With no panel to close, the start steps run on the load itself.
    ASSERT_TRUE(game.Run("clock advance 82800\nload 1\nwait 1"));
    json state = game.State();
    EXPECT_FALSE(PanelShows(state));
    EXPECT_FALSE(state["daily"]["due"]);
    EXPECT_EQ(eng::Log::Count(kLevelStartSteps), 1);
    EXPECT_NEAR(DailyRewardsManager::instance()->SecondsUntilNext(), 3600, 2);
    // Two more hours make 25, past the day's wait.
    ASSERT_TRUE(game.Run("clock advance 7200\nload 1\nwait 1"));
    state = game.State();
    EXPECT_TRUE(PanelShows(state));
    EXPECT_EQ(state["daily"]["day"], 1);
    // A clock set back never asks for more than a day's wait.
    ASSERT_TRUE(game.Run("tap DailyClaimButton\nstep 5\nclock advance -7200"));
    EXPECT_LE(DailyRewardsManager::instance()->SecondsUntilNext(), DailyRewardsManager::kDaySeconds);
}

TEST(DailyRewardScenario, TheOldCultureTextOfALastClaimIsStillRead) {
    eng::Device device;
    device.UseSimulatedClock(true);
    eng::DateTime t;
    ASSERT_TRUE(eng::DateTime::ParseIso("2024-01-01T00:00:00Z", t));
    device.SetClockUtc(t);
    // This form carries no offset and is read with the device's help; here it means midnight UTC.
    // The later form, 02:00 at +02:00, is the same instant.
    const auto old = DailyClaimTime::Parse("1/1/2024 12:00:00 AM", device);
    ASSERT_TRUE(old.has_value());
    EXPECT_DOUBLE_EQ(*old, t.ToEpochSeconds());
    const auto invariant = DailyClaimTime::Parse("2024-01-01T02:00:00+02:00", device);
    ASSERT_TRUE(invariant.has_value());
    EXPECT_DOUBLE_EQ(*invariant, t.ToEpochSeconds());
    // -5400 seconds is an hour and a half behind UTC, so midnight becomes 22:30 on the day before,
    // and the offset keeps its sign and minutes.
    EXPECT_EQ(DailyClaimTime::Format(t.ToEpochSeconds(), -5400), "2023-12-31T22:30:00-01:30");
    EXPECT_FALSE(DailyClaimTime::Parse("yesterday", device).has_value());
}
