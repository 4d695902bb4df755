// The gauntlet as a recurring event, driven headless from a new install:
// the entry button's states through the schedule, the remote values per
// test group, clock changes, the resume prompt and the event's pop-ups.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "support/GauntletSession.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

constexpr int kLead = 6 * 3600, kDuration = 24 * 3600, kCooldown = 14 * 3600;

// A new install at main level index `level` (7 by default: neither a boss
// nor a hard level), the daily reward claimed, the level-start panels gone.
void Boot(HeadlessGame& g, int level = 6, const std::string& before = "") {
    ASSERT_TRUE(g.Run(std::string(kDailyRewardClaimedNow) + before + "set int LevelNoInfinity " + std::to_string(level) +
                      "\nwait 2\nload 1\nwait 5"));
}

json Event(HeadlessGame& g) { return g.State()["event"]; }
std::string Text(HeadlessGame& g, const char* name) {
    const json texts = g.State()["texts"];
    return texts.contains(name) ? texts[name].get<std::string>() : std::string();
}
using gauntlet_session::Showing;
void Advance(HeadlessGame& g, int seconds) { ASSERT_TRUE(g.Run("clock advance " + std::to_string(seconds) + "\nstep 70")); }

// Opens the first occurrence and closes the intro it brings.
void OpenFirstOccurrence(HeadlessGame& g) {
    Advance(g, kLead);
    ASSERT_TRUE(Event(g)["open"]);
    if (Showing(g, "SurvivorPopUpActive")) {
        ASSERT_TRUE(g.Run("tap introLaterButton"));
    }
}

}  // namespace

TEST(GauntletEventScenario, EntryButtonFollowsTheScheduleFromANewInstall) {
    TempDir dir("event");
    HeadlessGame g(dir.path());
    Boot(g, 0);
    json e = Event(g);
    EXPECT_FALSE(e["open"]);
    EXPECT_EQ(e["iteration"], 0);
    EXPECT_NEAR(e["secondsToChange"].get<double>(), kLead, 10);
    EXPECT_EQ(Text(g, "floatingText"), "Unlock At Level 6");
    EXPECT_EQ(Text(g, "gauntletEnterTimer"), "");  // no count-down below the unlock level
    ASSERT_TRUE(g.Run("tap GauntletEnterButton"));
    EXPECT_TRUE(Showing(g, "SurvivorPopUpDisabled"));
    ASSERT_TRUE(g.Run("tap notOpenOkayButton"));

    // At the unlock level: the lead time, counted from the first consult.
    ASSERT_TRUE(g.Run("clock advance 3600\nset int LevelNoInfinity 5\nload 1\nwait 5"));
    EXPECT_EQ(Text(g, "gauntletEnterTimer").rfind("Event starts in\n04h:5", 0), 0u) << Text(g, "gauntletEnterTimer");
    ASSERT_TRUE(g.Run("tap GauntletEnterButton"));
    EXPECT_TRUE(Showing(g, "SurvivorPopUpEnabled"));  // before the first occurrence, the teaser
    ASSERT_TRUE(g.Run("tap teaserOkayButton"));

    Advance(g, kLead - 3600);
    e = Event(g);
    EXPECT_TRUE(e["open"]);
    EXPECT_EQ(e["iteration"], 1);
    EXPECT_NEAR(e["secondsToChange"].get<double>(), kDuration, 10);
    EXPECT_EQ(Text(g, "gauntletEnterTimer").rfind("Event ends in\n23h:5", 0), 0u) << Text(g, "gauntletEnterTimer");
    EXPECT_EQ(Text(g, "floatingText"), "");
    EXPECT_TRUE(Showing(g, "SurvivorPopUpActive"));  // the intro, with the badge
    ASSERT_TRUE(g.Run("tap introLaterButton"));
    EXPECT_EQ(g.State()["settings"]["GauntletFeatureUnlocked"], 1);

    Advance(g, kDuration);
    e = Event(g);
    EXPECT_FALSE(e["open"]);
    EXPECT_NEAR(e["secondsToChange"].get<double>(), kCooldown, 10);
    EXPECT_EQ(Text(g, "floatingText"), "Event not active");

    Advance(g, kCooldown);
    e = Event(g);
    EXPECT_TRUE(e["open"]);
    EXPECT_EQ(e["iteration"], 2);
}

TEST(GauntletEventScenario, RemoteValuesOfThePlayersGroupSetTheThreeSpans) {
    TempDir dir("event");
    HeadlessGame g(dir.path(), 1, 2);
    Boot(g, 6, "remote gauntlet_leadtime_tg1 0:00:05:00\nremote gauntlet_leadtime_tg2 0:00:30:00\n"
               "remote gauntlet_duration_tg2 0:02:00:00\nremote gauntlet_cooldown_tg2 0:01:00:00\n");
    EXPECT_NEAR(Event(g)["secondsToChange"].get<double>(), 1800, 10);
    EXPECT_EQ(g.State()["settings"]["gauntlet_duration_tg2"], "0:02:00:00");
    Advance(g, 1800);
    EXPECT_TRUE(Event(g)["open"]);
    EXPECT_NEAR(Event(g)["secondsToChange"].get<double>(), 7200, 10);
    Advance(g, 7200);
    EXPECT_FALSE(Event(g)["open"]);
    EXPECT_NEAR(Event(g)["secondsToChange"].get<double>(), 3600, 10);
}

// Refused values fall back to the defaults with a line naming the key;
// the stored forms are always the four-part ones the reader accepts.
TEST(GauntletEventScenario, BadRemoteValuesFallBackWithALogLine) {
    struct Case {
        const char* value;
        const char* line;
    };
    const Case cases[] = {
        {"0:00:00:00", "out of range"}, {"-1:00:00:00", "out of range"}, {"9999:00:00:00", "out of range"},
        {"12:00:00", "Invalid time string format"}, {"1.00:00:00", "Invalid time string format"},
    };
    for (const Case& c : cases) {
        TempDir dir("event");
        HeadlessGame g(dir.path());
        Boot(g, 6, std::string("remote gauntlet_leadtime_tg1 ") + c.value + "\nremote enemy_spawnlogic_modifier_tg1 nan\n");
        const json s = g.State();
        EXPECT_NEAR(s["event"]["secondsToChange"].get<double>(), kLead, 10) << c.value;
        EXPECT_EQ(s["settings"]["gauntlet_leadtime_tg1"], "0:06:00:00") << c.value;
        EXPECT_TRUE(eng::Log::Contains(c.line)) << c.value;
        EXPECT_TRUE(eng::Log::Contains("Remote value refused: enemy_spawnlogic_modifier_tg1 = 'nan'"));
        EXPECT_TRUE(s["settings"]["enemy_spawnlogic_modifier_tg1"].is_number());
    }
}

// A clock set back re-anchors the cycle; set right again, the same
// occurrence goes on and the live run is kept.
TEST(GauntletEventScenario, ClockSetBackAndForthNeverBeginsASecondOccurrence) {
    TempDir dir("event");
    HeadlessGame g(dir.path());
    Boot(g);
    OpenFirstOccurrence(g);
    ASSERT_TRUE(g.Run("set int GauntletLevelIndex 5"));
    ASSERT_TRUE(g.Run("clock advance -172800\nstep 70"));
    json e = Event(g);
    EXPECT_TRUE(e["open"]);
    EXPECT_EQ(e["iteration"], 1);
    EXPECT_TRUE(eng::Log::Contains("lies ahead of the clock; re-anchored") || eng::Log::Contains("re-anchored"));
    ASSERT_TRUE(g.Run("clock advance 176400\nload 1\nwait 5"));
    e = Event(g);
    EXPECT_TRUE(e["open"]);
    EXPECT_EQ(e["iteration"], 1);
    EXPECT_NEAR(e["secondsToChange"].get<double>(), kDuration - 3600, 20);
    EXPECT_EQ(g.State()["settings"]["GauntletLevelIndex"], 5);
}

TEST(GauntletEventScenario, AnInterruptedRunIsOfferedAgainAndDiscardStartsAfresh) {
    TempDir dir("event");
    HeadlessGame g(dir.path());
    Boot(g);
    OpenFirstOccurrence(g);
    ASSERT_TRUE(g.Run("tap GauntletEnterButton"));  // the badge shows: the intro first
    ASSERT_TRUE(g.Run("tap introLetsGoButton\nwait 1"));
    ASSERT_EQ(g.State()["scene"], 2);
    ASSERT_TRUE(g.Run("tap normalModeButton\nstep 30\nset int GauntletLevelIndex 5\nload 1\nwait 5"));
    ASSERT_TRUE(Showing(g, "EventResumePopUpGauntlet"));
    EXPECT_NE(Text(g, "infoText").find("Resume Chapter I?"), std::string::npos);
    EXPECT_NE(Text(g, "infoText").find("5/20"), std::string::npos);
    ASSERT_TRUE(g.Run("tap discardButton"));
    EXPECT_FALSE(Showing(g, "EventResumePopUpGauntlet"));
    ASSERT_TRUE(g.Run("tap GauntletEnterButton\nwait 1"));
    const json s = g.State();
    EXPECT_EQ(s["scene"], 2);
    EXPECT_EQ(s["gauntlet"]["wave"], 1);
    EXPECT_TRUE(Contains(s["screens"], "RunStartCanvas"));
}

// A run whose end was reached but not yet applied (the run file's pending
// reset) is not offered again.
TEST(GauntletEventScenario, ResumeIsNotOfferedForARunWhoseEndIsPending) {
    TempDir dir("event");
    HeadlessGame g(dir.path());
    Boot(g);
    OpenFirstOccurrence(g);
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[],"runSaveData":[{"numOfWins":0,"maxLevelReached":5,"numOfAttempts":1}],"shouldReset":true,"version":"1.0.0"})";
    ASSERT_TRUE(g.Run("set int GauntletLevelIndex 5\nload 1\nwait 5"));
    EXPECT_FALSE(Showing(g, "EventResumePopUpGauntlet"));
}

TEST(GauntletEventScenario, IntroEntersTheGauntletAndTheTeaserSchedulesItsReminder) {
    TempDir dir("event");
    HeadlessGame g(dir.path());
    Boot(g);
    ASSERT_TRUE(g.Run("tap GauntletEnterButton"));
    ASSERT_TRUE(Showing(g, "SurvivorPopUpEnabled"));
    ASSERT_TRUE(g.Run("tap teaserNotifyButton"));
    bool reminded = false;
    const json notifications = g.State()["notifications"];
    for (const json& n : notifications) reminded = reminded || (n["title"] == "The Gauntlet is open!" && n["due"].get<std::string>().rfind("2030-01-01 05:5", 0) == 0);
    EXPECT_TRUE(reminded) << notifications;
    Advance(g, kLead);
    ASSERT_TRUE(Showing(g, "SurvivorPopUpActive"));
    ASSERT_TRUE(g.Run("tap introLetsGoButton\nwait 1"));
    EXPECT_EQ(g.State()["scene"], 2);
    EXPECT_EQ(g.State()["settings"]["GauntletFeatureEntered"], 1);
}

// In the gauntlet when the occurrence has closed: the run-start screen
// opens the event-over panel, which leads back to the main mode.
TEST(GauntletEventScenario, RunStartAfterTheOccurrenceClosedShowsTheEventOverPanel) {
    TempDir dir("event");
    HeadlessGame g(dir.path());
    Boot(g);
    OpenFirstOccurrence(g);
    ASSERT_TRUE(g.Run("clock advance 90000\nload 2\nstep 5"));
    ASSERT_TRUE(Showing(g, "FeatureEndsPanel"));
    EXPECT_EQ(Text(g, "featureEndsTimer").rfind("Come back in ", 0), 0u) << Text(g, "featureEndsTimer");
    EXPECT_NE(Text(g, "featureEndsTimer").find("to play again!"), std::string::npos);
    ASSERT_TRUE(g.Run("tap featureEndsButton\nwait 1"));
    EXPECT_EQ(g.State()["scene"], 1);
}

// Both settings screens store the negation of the switch as read: a stored
// "true" reads as off, so one tap turns it on.
TEST(GauntletEventScenario, SettingsSwitchesTurnAnUnreadableOnWithOneTap) {
    struct Case {
        const char *scene, *open, *sound, *haptic;
    };
    const Case cases[] = {{"1", "SettingButton", "soundSlider", "hapticSlider"},
                          {"2", "gauntletSettingButton", "gauntletSoundSlider", "gauntletHapticSlider"}};  // (wave 2: on the board)
    for (const Case& c : cases) {
        TempDir dir("settings");
        HeadlessGame g(dir.path());
        ASSERT_TRUE(g.Run(std::string(kDailyRewardClaimedNow) + "wait 2\nset text Sound true\nset text Vibration true\nset int GauntletLevelIndex 2\nload " +
                          c.scene + "\nwait 1\ntap " + c.open));
        EXPECT_TRUE(g.State()["texts"].contains(std::string(c.haptic) + "OffText")) << c.scene;
        ASSERT_TRUE(g.Run(std::string("tap ") + c.sound + "\ntap " + c.haptic));
        const json s = g.State();
        EXPECT_EQ(s["settings"]["Sound"], "True") << c.scene;
        EXPECT_EQ(s["settings"]["Vibration"], "True") << c.scene;
        EXPECT_TRUE(s["texts"].contains(std::string(c.haptic) + "OnText")) << c.scene;
        ASSERT_TRUE(g.Run(std::string("tap ") + c.haptic));
        EXPECT_EQ(g.State()["settings"]["Vibration"], "False") << c.scene;
    }
}
