/*
 * Checks the events sent by AnalyticsReporter, called directly and through
 * SpinnerMergeEventManager. Each test calls reporting operations and then drains what was
 * published with Taken or TakenNames, so a read covers just the events since the previous one.
 * Onboarding steps and advert funnels remember earlier calls, so in those tests the order of the
 * calls decides what is sent.
 */
#include "services/AnalyticsReporter.h"

#include "ServicesFixture.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

using Strings = std::vector<std::string>;

class AnalyticsReporterTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        reporter = &Spawn<SpinnerMergeEventManager>("events");
    }
    SpinnerMergeEventManager& Main() { return *reporter; }
    SpinnerMergeEventManager* reporter = nullptr;
};

TEST_F(AnalyticsReporterTest, LogLineAndJsonCarryExactlyTheSetParts) {
    struct Case {
        AnalyticsEvent event;
        std::string line;
        nlohmann::json json;
    };
    // The log line has fixed slots: four names joined by underscores, then three dimensions and
    // the value, each after one space even when unset. So the first case ends in four spaces, and
    // a missing second dimension leaves two in a row. The JSON leaves out unset dimensions, value
    // and unit but keeps empty names, and a value given without a unit gets Count.
    const std::vector<Case> cases{
        {AnalyticsEvent::Make("n", "c", "e", "a"), "Event Log: n_c_e_a    ",
         {{"name", "n"}, {"category", "c"}, {"element", "e"}, {"action", "a"}}},
        {AnalyticsEvent::Make("interstitial", "idle_ad", "wave_3", "fail")
             .Dimension(1, "no fill")
             .Dimension(3, "chapter_1_1")
             .Value(15, AnalyticsUnit::Seconds),
         "Event Log: interstitial_idle_ad_wave_3_fail no fill  chapter_1_1 15",
         {{"name", "interstitial"}, {"category", "idle_ad"}, {"element", "wave_3"}, {"action", "fail"},
          {"dimension1", "no fill"}, {"dimension3", "chapter_1_1"}, {"value", 15}, {"unit", "Seconds"}}},
        {AnalyticsEvent::Make("", "", "", "").Dimension(2, "x").Value(2.5f), "Event Log: ___  x  2.5",
         {{"name", ""}, {"category", ""}, {"element", ""}, {"action", ""}, {"dimension2", "x"}, {"value", 2.5},
          {"unit", "Count"}}},
    };
    for (const Case& c : cases) {
        eng::Log::Clear();
        AnalyticsReporter::Report(c.event);
        EXPECT_EQ(eng::Log::Lines().back().text, c.line);
        auto taken = Taken();
        // Stops the test before taken[0] is read from an empty list, and shows that the previous
        // case left nothing behind.
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0], c.json);
    }
    // The float nearest to 0.1 is slightly off it, and the text must not show those extra digits.
    EXPECT_EQ(AnalyticsEvent::ValueText(0.1f), "0.1");
    EXPECT_EQ(AnalyticsEvent::ValueText(-3), "-3");
}

TEST_F(AnalyticsReporterTest, AppStartNamesPlatformVersionAndGroup) {
    device.SetPlatformName("Android");
    device.SetAppVersion("2.3.1");
    Main().TextGroupInitialized(2);
    EXPECT_EQ(TakenNames(), Strings{"session_start_test_group_Android_v2.3.1_test_group_2"});
}

TEST_F(AnalyticsReporterTest, OnboardingStepsAreSentOnceAndCountInOrder) {
    Main().FTUE_FirstSpawn();
    Main().FTUE_FirstSpawn();
    Main().FTUE_SecondSpawn();
    Main().FTUE_FirstAd("IdleIS");  // sends the counter as it is
    Main().FTUE_FirstMerge();
    Main().FTUE_FirstAd("CanvasIS");
    Main().FTUE_SecondSpawn();
    Main().FTUE_Level1Complete("no_thanks");
    auto taken = Taken();
    Strings actions, elements;
    for (auto& e : taken) actions.push_back(e["action"]), elements.push_back(e["element"]);
    EXPECT_EQ(elements, (Strings{"first_spawn", "second_spawn", "first_ad", "first_merge", "first_level_complete"}));
    EXPECT_EQ(actions, (Strings{"1", "2", "2", "3", "4"}));
    EXPECT_EQ(taken[2]["dimension1"], "IdleIS");
    EXPECT_EQ(taken[4]["dimension1"], "no_thanks");
    // Five events but a count of 4: the first advert borrows the counter without raising it,
    // giving 1, 2, 2, 3, 4.
    EXPECT_EQ(GameSettings::FTUEEventTriggeredCount.Get(), 4);
    EXPECT_EQ(store.GetInt("FTUE3"), 1);
    EXPECT_EQ(store.GetInt("FTUEFirstIS"), 1);

    // A reinstall-like reset of the counter alone doesn't resend done steps.
    GameSettings::FTUEEventTriggeredCount.Set(0);
    Main().FTUE_FirstMerge();
    EXPECT_TRUE(Taken().empty());
}

TEST_F(AnalyticsReporterTest, FailedFunnelHidesRequestsAndFailuresUntilSuccessOrReset) {
    // Names carry the stored level plus one, so 4 is sent as level_5.
    GameSettings::LevelNoInfinity.Set(4);
    Main().SpawnSpinnerRVRequested();
    Main().SpawnSpinnerRVFailed("no fill");
    Main().SpawnSpinnerRVRequested();
    Main().SpawnSpinnerRVFailed("no fill");
    Main().CoinMultiplierRVRequested();  // other funnels are unaffected
    // Success is sent despite the earlier failure and lifts the hold, so the next request goes
    // out. It also sends the first-advert step, with 0 because no onboarding step was counted in
    // this test.
    Main().SpawnSpinnerRVSucceed();
    Main().SpawnSpinnerRVRequested();
    EXPECT_EQ(TakenNames(), (Strings{"rewarded_video_spawn_spinner_level_5_request",
                                     "rewarded_video_spawn_spinner_level_5_fail",
                                     "rewarded_video_coin_multiplier_level_5_request",
                                     "rewarded_video_spawn_spinner_level_5_success", "game_action_ftue_first_ad_0",
                                     "rewarded_video_spawn_spinner_level_5_request"}));

    Main().MissionSkipRVFailed("Merge 5", "closed early");
    Main().MissionSkipRVRequested("Merge 5");
    // The one event is the failure; the request after it was held back.
    EXPECT_EQ(Taken().size(), 1u);
    Main().ResetRVEventFlags();
    Main().MissionSkipRVRequested("Merge 5");
    EXPECT_EQ(TakenNames(), Strings{"rewarded_video_mission_skip_Merge 5_request"});
}

}  // namespace
