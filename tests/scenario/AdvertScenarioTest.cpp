#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>

#include "services/VandrelNotificationsBehaviour.h"
#include "platform/core/Log.h"
#include "foundation/GameServices.h"
#include "main_mode/GameManager.h"
#include "meta/DailyClaimTime.h"
#include "platform/device/Device.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// The line-up follows the board, so a fight's natural result is likely but
// not certain: after a moment of fighting, the win comes through the level
// flow's own win path.
void WinNow() {
    if (GameManager* gm = GameManager::instance(); gm && gm->fightStartedBool && !gm->fightEndedBool) gm->EndFightNow(true);
}

int Requests(const std::vector<json>& events, const std::string& category) {
    int n = 0;
    for (const json& e : events) n += e.value("category", "") == category && e.value("action", "") == "request";
    return n;
}

json Adverts(HeadlessGame& game) { return game.State()["publisher"]; }

// The main scene at `levelIndex` after the first-merge onboarding, with the
// launch's interstitial interval already served.
void MainSceneAt(HeadlessGame& game, int levelIndex, const std::string& board = "") {
    ASSERT_TRUE(game.BootToMainScene());
    // The daily reward claimed at the device's now: no daily panel over the board.
    const std::string claimedNow =
        DailyClaimTime::Format(GameServices::device().NowUtc().ToEpochSeconds(), 0);
    ASSERT_TRUE(game.Run("set text PlayerActivity_LastDailyRewardClaim " + claimedNow +
                         "\nset int MissionFirstTime 1\nset int LevelNoInfinity " + std::to_string(levelIndex) + "\n" +
                         board + "load 1\nstep 3"));
    Events(game);
}

}  // namespace

TEST(AdvertScenario, IdleAdvertAfterFifteenUntouchedSecondsThenGameAndSoundResume) {
    TempDir dir("idle_ad");
    HeadlessGame game(dir.path());
    MainSceneAt(game, 5);
    // A held pointer is a player at the screen: no idle advert, however long.
    ASSERT_TRUE(game.Run("pointer down 270 40\nwait 70"));
    EXPECT_EQ(Requests(Events(game), "idle_ad"), 0);

    ASSERT_TRUE(game.Run("pointer up 270 40\nwait 14.9"));
    EXPECT_EQ(Requests(Events(game), "idle_ad"), 0);
    ASSERT_TRUE(game.Run("wait 0.2"));
    const std::vector<json> events = Events(game);
    ASSERT_EQ(Requests(events, "idle_ad"), 1);
    for (const json& e : events)
        if (e.value("category", "") == "idle_ad") {
            EXPECT_EQ(e["value"], 15);
        }
    json s = game.State();
    EXPECT_TRUE(s["publisher"]["showing"]);
    EXPECT_EQ(s["timeScale"], 0.0);
    EXPECT_EQ(s["publisher"]["soundVolume"], 0.0);

    ASSERT_TRUE(game.Run("wait 1"));
    s = game.State();
    EXPECT_FALSE(s["publisher"]["showing"]);
    EXPECT_FALSE(s["publisher"]["requestOpen"]);
    EXPECT_EQ(s["timeScale"], 1.0);
    EXPECT_EQ(s["publisher"]["soundVolume"], 1.0);
    EXPECT_EQ(s["publisher"]["interstitialsShown"], 1);
}

TEST(AdvertScenario, EverySceneLoadStartsTheIdleStretchAgain) {
    TempDir dir("idle_reload");
    HeadlessGame game(dir.path());
    MainSceneAt(game, 5);
    ASSERT_TRUE(game.Run("wait 10\nload 1\nwait 10"));
    EXPECT_EQ(Requests(Events(game), "idle_ad"), 0) << "the untouched seconds before the load do not count";
    ASSERT_TRUE(game.Run("wait 5.5"));
    EXPECT_EQ(Requests(Events(game), "idle_ad"), 1);
}

TEST(AdvertScenario, LevelEndInterstitialWaitsForThePlayerToLeaveTheResult) {
    TempDir dir("end_ad");
    HeadlessGame game(dir.path());
    MainSceneAt(game, 3, "set text Top3_1 Top1_0\nset text Top3_2 Top1_1\nset int Top3_Spinner 2\n");
    // Past the launch's interval with a finger on the screen (no idle advert);
    // a second of fighting, then the win through the level flow's own path.
    ASSERT_TRUE(game.Run("pointer down 270 40\nwait 61\npointer up 270 40\ntap fightButton\nstep 60"));
    WinNow();
    ASSERT_EQ(Adverts(game)["interstitialsShown"], 0);
    bool counted = false;
    for (int i = 0; i < 60 * 40 && !counted; ++i) {
        ASSERT_TRUE(game.Run("step 1"));
        const json s = game.State();
        ASSERT_FALSE(s["publisher"]["showing"]) << "no advert before the result was seen (frame " << i << ")";
        counted = Contains(s["buttons"], "noThanksButton");
    }
    ASSERT_TRUE(counted) << "the level-end panel never offered its buttons";
    ASSERT_TRUE(game.Run("wait 3"));
    EXPECT_EQ(Adverts(game)["interstitialsShown"], 0) << "the panel stays uncovered while the player looks";
    if (Contains(game.State()["screens"], "ReviewCard")) {
        ASSERT_TRUE(game.Run("tap reviewLaterButton"));
    }
    ASSERT_TRUE(game.Run("tap noThanksButton\nstep 2"));
    EXPECT_EQ(Adverts(game)["interstitialsShown"], 1);
    EXPECT_EQ(Requests(Events(game), "level_end"), 1);
}

TEST(AdvertScenario, NoInterstitialInTheFirstLevels) {
    TempDir dir("first_levels");
    HeadlessGame game(dir.path());
    MainSceneAt(game, 1);
    ASSERT_TRUE(game.Run("wait 80"));  // well past the interval, untouched
    EXPECT_GE(Requests(Events(game), "idle_ad"), 1);
    EXPECT_EQ(Adverts(game)["interstitialsShown"], 0);
}

TEST(NotificationScenario, TheFileFollowsThePassesAndADueOneShowsAsAToast) {
    TempDir dir("notify");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    auto fileDue = [&] {
        const auto file = json::parse(std::ifstream(dir.path() / "notifications.json"), nullptr, false);
        return file.is_object() && !file["scheduled"].empty() ? file["scheduled"][0]["due"].get<std::string>() : "";
    };
    const json before = game.State()["notifications"];
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(fileDue(), before[0]["due"]);
    ASSERT_TRUE(game.Run("clock advance 7200\nwait 15.1"));
    const json after = game.State()["notifications"];
    EXPECT_NE(after[0]["due"], before[0]["due"]) << "the next pass counts from the new time";
    EXPECT_EQ(fileDue(), after[0]["due"]);

    // The event teaser's reminder falls due while the game, in the
    // background, still runs.
    ASSERT_TRUE(VandrelNotificationsBehaviour::instance()->ScheduleEventReminder(150));
    ASSERT_TRUE(game.Run("background\nwait 110"));
    EXPECT_FALSE(Contains(game.State()["screens"], "NotificationToast"));
    ASSERT_TRUE(game.Run("wait 12"));  // due 120 s after the pause; a toast stays 4 s
    const json s = game.State();
    EXPECT_TRUE(Contains(s["screens"], "NotificationToast"));
    EXPECT_EQ(s["texts"]["toastTitle"], "The Gauntlet is open!");
}

namespace {
// Wins the level on a board of two level-3 spinners; true once the victory
// panel takes presses.
bool WinWithTwoThrees(HeadlessGame& game, int levelIndex) {
    MainSceneAt(game, levelIndex,
                "set text Top3_1 Top1_0\nset text Top3_2 Top1_1\nset int Top3_Spinner 2\n"
                "set int CastAbilityTutorialShowed 1\n");  // no cast lesson pausing the fight
    game.Run("pointer down 270 40\npointer up 270 40\ntap fightButton\nstep 60");
    WinNow();
    for (int i = 0; i < 60 * 40; ++i) {
        const json buttons = game.State()["buttons"];
        if (Contains(buttons, "noThanksButton")) return Contains(game.State()["screens"], "WinPanel");
        game.Run(Contains(buttons, "okButton") ? "tap okButton" : "step 1");  // a skill offered first is taken
    }
    ADD_FAILURE() << "no victory panel: " << game.State()["screens"].dump() << " " << game.State()["buttons"].dump();
    return false;
}
}  // namespace

TEST(ReviewScenario, TheVictoryPanelAsksAfterAFewWinsAndNotTwiceInDays) {
    TempDir dir("review");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(WinWithTwoThrees(game, 1));
    ASSERT_TRUE(game.Run("wait 3"));
    EXPECT_FALSE(Contains(game.State()["screens"], "ReviewCard")) << "too early in the game";

    ASSERT_TRUE(WinWithTwoThrees(game, 6));
    ASSERT_TRUE(game.Run("wait 2"));
    EXPECT_TRUE(Contains(game.State()["screens"], "ReviewCard"));
    EXPECT_TRUE(eng::Log::Contains("Review: the store's rating prompt was requested"));
    ASSERT_TRUE(game.Run("tap reviewLaterButton"));
    EXPECT_FALSE(Contains(game.State()["screens"], "ReviewCard"));

    ASSERT_TRUE(WinWithTwoThrees(game, 6));
    ASSERT_TRUE(game.Run("wait 3"));
    EXPECT_FALSE(Contains(game.State()["screens"], "ReviewCard")) << "asked today already";
    ASSERT_TRUE(game.Run("tap noThanksButton\nclock advance 259200"));
    ASSERT_TRUE(WinWithTwoThrees(game, 6));
    ASSERT_TRUE(game.Run("wait 3"));
    EXPECT_TRUE(Contains(game.State()["screens"], "ReviewCard")) << "three days later";
}
