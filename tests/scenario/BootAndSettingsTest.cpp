/*
 * Runs the game without a window and checks start-up, stored settings, the back button,
 * wide-window rendering, adverts and the driver's own error handling. Each test builds a
 * HeadlessGame on its own TempDir, so stored values do not carry over between tests. Command lines
 * go in through Run, and most checks then read the JSON from State, which has to be fetched again
 * after further commands. Audio, time scale, pixels and the log are read directly from the running
 * game instead.
 */
#include <gtest/gtest.h>

#include "foundation/GameServices.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "services/VandrelSDK.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

TEST(BootScenario, NewPlayerReachesTheMainSceneWithDefaults) {
    TempDir dir("boot");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.Run("wait 2"));
    const json s = game.State();
    EXPECT_EQ(s["scene"], 1);
    EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 75);
    EXPECT_EQ(s["settings"]["BaseAppVersion"], game.app().device().AppVersion());
    // The wallet counts in thousands, so a stored 75 is shown as 75K.
    EXPECT_EQ(s["texts"]["coinText"], "75K");
    EXPECT_EQ(s["texts"]["levelText"], "LEVEL 1");
    EXPECT_TRUE(Contains(s["buttons"], "SettingButton"));
    // The boot reported the test group exactly once.
    EXPECT_EQ(eng::Log::Count("Event Log: session_start_test_group_"), 1);
}

TEST(BootScenario, SecondRunKeepsWhatTheFirstStored) {
    TempDir dir("persist");
    {
        // The inner scope destroys the first game before the second one opens the same directory,
        // so the values can only come from what was stored.
        HeadlessGame first(dir.path());
        // 123.25 has an exact binary form, so the equality check after reloading needs no
        // tolerance.
        ASSERT_TRUE(first.Run("wait 1\nset float TotalCoinsFloat 123.25\nset text Sound False\nset int LevelNoInfinity 3"));
    }
    HeadlessGame second(dir.path());
    ASSERT_TRUE(second.Run("wait 1"));
    const json s = second.State();
    EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 123.25);
    EXPECT_EQ(s["settings"]["Sound"], "False");
    // The migration must not overwrite a float wallet that already exists.
    EXPECT_EQ(s["texts"]["coinText"], "123K");
    // The stored level index starts at 0 and the label at 1, so index 3 reads LEVEL 4.
    EXPECT_EQ(s["texts"]["levelText"], "LEVEL 4");
}

TEST(BootScenario, SettingsScreenSwitchesArePersistedAndSilenceTheGame) {
    TempDir dir("settings");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("tap SettingButton"));
    json s = game.State();
    EXPECT_TRUE(Contains(s["screens"], "SettingPanel"));
    EXPECT_EQ(s["texts"]["soundSliderOnText"], "ON");

    ASSERT_TRUE(game.Run("tap soundSlider\ntap hapticSlider"));
    s = game.State();
    EXPECT_EQ(s["settings"]["Sound"], "False");
    EXPECT_EQ(s["settings"]["Vibration"], "False");
    EXPECT_EQ(s["texts"]["soundSliderOffText"], "OFF");
    EXPECT_TRUE(GameServices::audio().IsPaused());

    // The events command prints to the driver's output, so the names are searched for in the text
    // that TakeOutput returns.
    game.Run("events");
    const std::string events = game.TakeOutput();
    EXPECT_NE(events.find("\"sound_toggle\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"vibrate_toggle\""), std::string::npos) << events;

    ASSERT_TRUE(game.Run("tap SettingCloseButton"));
    s = game.State();
    EXPECT_FALSE(Contains(s["screens"], "SettingPanel"));
    ASSERT_TRUE(game.Run("tap soundSlider") == false) << "hidden controls cannot be tapped";
}

TEST(BootScenario, BackClosesTheTopPanelOrOpensTheSettingsAndATapOutsideClosesThem) {
    TempDir dir("back");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("back"));
    EXPECT_TRUE(Contains(game.State()["screens"], "SettingPanel")) << "back on the board opens the settings";
    ASSERT_TRUE(game.Run("back"));
    EXPECT_FALSE(Contains(game.State()["screens"], "SettingPanel")) << "and closes them";

    // The two taps differ only in height: y 900 lands on the board outside the panel, y 480 on the
    // panel itself.
    ASSERT_TRUE(game.Run("tap SettingButton\npointer down 270 900\npointer up 270 900"));
    EXPECT_FALSE(Contains(game.State()["screens"], "SettingPanel")) << "a tap on the dimmed board closes them";
    ASSERT_TRUE(game.Run("tap SettingButton\npointer down 270 480\npointer up 270 480"));
    EXPECT_TRUE(Contains(game.State()["screens"], "SettingPanel")) << "a tap on the panel itself does not";
}

TEST(BootScenario, AWideWindowShowsThePortraitGameCentredAndLeavesTheBarsPlain) {
    TempDir dir("wide");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    eng::OffscreenTarget wide(900, 640);  // a landscape window
    ASSERT_TRUE(game.app().Render(wide));
    // The portrait column is 360 px wide in the middle; the arena's floor is
    // wider than it, so a bar pixel at the arena's height shows any spill.
    const std::optional<eng::Color> bar = wide.ReadPixel(220, 330), corner = wide.ReadPixel(2, 2);
    // ReadPixel returns an optional, so both values must be present before they are dereferenced
    // below.
    ASSERT_TRUE(bar && corner);
    EXPECT_EQ(*bar, *corner) << "the arena spills into the bar beside the game";
    // With a 360 px column centred in 900 px, the game covers x 270 to 630: 220 lies in the left
    // bar and 450 is the exact middle.
    const std::optional<eng::Color> middle = wide.ReadPixel(450, 330);
    ASSERT_TRUE(middle);
    // Without this check a frame of one plain colour would pass the comparison above.
    EXPECT_NE(*middle, *corner);
}

TEST(BootScenario, AnAdvertStopsGameTimeAndMutesUntilItEnds) {
    TempDir dir("advert");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    int results = 0;
    bool success = false;
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", [&](bool ok) {
        ++results;
        success = ok;
    });
    // Two frames are short enough to leave the advert still running, so the frozen time scale and
    // the muted volume can be seen.
    game.Run("step 2");
    EXPECT_EQ(game.app().engine().time.effectiveScale(), 0.0f);
    EXPECT_EQ(GameServices::audio().Volume(), 0.0f);
    game.Run("wait 2");
    EXPECT_EQ(game.app().engine().time.effectiveScale(), 1.0f);
    EXPECT_EQ(GameServices::audio().Volume(), 1.0f);
    // Counting the calls, not just keeping the last result, shows that the callback ran exactly
    // once.
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(success);

    game.Run("ad rewarded fail");
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", [&](bool ok) {
        ++results;
        success = ok;
    });
    game.Run("wait 2");
    EXPECT_EQ(results, 2);
    // success was still true from the first advert, so false here must come from the second
    // callback.
    EXPECT_FALSE(success);
}

TEST(BootScenario, DriverErrorsArePrintedAndTheRunGoesOn) {
    TempDir dir("errors");
    HeadlessGame game(dir.path());
    EXPECT_FALSE(game.Run("frobnicate"));
    EXPECT_FALSE(game.Run("step lots"));
    EXPECT_FALSE(game.Run("set int LevelNoInfinity notanumber"));
    EXPECT_FALSE(game.Run("load 9"));
    const std::string out = game.TakeOutput();
    size_t errors = 0;
    // The search resumes one character past each hit, so every error is counted once and the loop
    // ends at npos.
    for (size_t p = out.find("error: "); p != std::string::npos; p = out.find("error: ", p + 1)) ++errors;
    EXPECT_EQ(errors, 4u) << out;
    // Comment lines and blank lines are accepted, and the four failures before them do not make
    // this later Run fail.
    EXPECT_TRUE(game.Run("wait 1\n# a comment\n\nstate"));
}

}  // namespace
