#include "services/VandrelSDKBehaviour.h"

#include "ServicesFixture.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "services/EventManagerGauntlet.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"
#include "support/TempDir.h"

namespace {

using Strings = std::vector<std::string>;
using eng::AdKind;
using eng::AdScript;

// The services object with both reporters, as the boot scene builds it.
class VandrelSDKBehaviourTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        sdk = &AddServicesObject(dir.path(), random, true);
        startHandle = VandrelSDK::OnAdStart().Add([this] { cover.push_back("start"); });
        stopHandle = VandrelSDK::OnAdStop().Add([this] { cover.push_back("stop"); });
        Frames(30);  // past the test group's arrival
        Taken();
    }
    void TearDown() override {
        VandrelSDK::OnAdStart().Remove(startHandle);
        VandrelSDK::OnAdStop().Remove(stopHandle);
        ServicesFixture::TearDown();
    }
    // Shows a rewarded video under `script` and returns the callback values.
    std::vector<bool> Rewarded(const std::string& placement, AdScript script) {
        sdk->network().SetScript(AdKind::Rewarded, script);
        std::vector<bool> results;
        VandrelSDK::Monetization::ShowRewardedVideo(placement, [&](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(results.empty());
        Frames(60);
        return results;
    }

    TempDir dir{"sdk"};
    eng::Random random{11};
    VandrelSDKBehaviour* sdk = nullptr;
    Strings cover;
    int startHandle = 0, stopHandle = 0;
};

TEST_F(VandrelSDKBehaviourTest, RewardedCallbackRunsOnceAndAdvertIsBracketed) {
    EXPECT_EQ(Rewarded("SpawnCharacter", AdScript::Success), std::vector<bool>{true});
    EXPECT_EQ(cover, (Strings{"start", "stop"}));
    EXPECT_TRUE(Taken().empty()) << "a success is reported by the feature, not the notification";

    cover.clear();
    EXPECT_EQ(Rewarded("SpawnCharacter", AdScript::Unavailable), std::vector<bool>{false});
    EXPECT_TRUE(cover.empty()) << "nothing covered the game";
    EXPECT_FALSE(VandrelSDK::Monetization::IsRewardedVideoAvailable());
}

TEST_F(VandrelSDKBehaviourTest, AdvertRunsWhileGameTimeStandsStill) {
    const int handle = VandrelSDK::OnAdStart().Add([this] { engine.time.timeScale = 0; });
    bool done = false;
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", [&](bool) { done = true; });
    Frames(30);
    EXPECT_TRUE(done) << "0.5 s of unscaled time, whatever the time scale";
    VandrelSDK::OnAdStart().Remove(handle);
}

TEST_F(VandrelSDKBehaviourTest, FailedRewardedVideosReportByPlacement) {
    GameSettings::LevelNoInfinity.Set(2);
    GameSettingsGauntlet::GauntletLevelIndex.Set(4);
    ReportContext::currentMissionDescription = [] { return std::string("Merge 3"); };
    const std::vector<std::pair<std::string, std::string>> cases{
        {"SpawnCharacter", "rewarded_video_spawn_spinner_level_3_fail"},
        {"LevelCompleteCash", "rewarded_video_coin_multiplier_level_3_fail"},
        {"SkipMission", "rewarded_video_mission_skip_Merge 3_fail"},
        {"GauntletGem2X", "rewarded_video_diamond_multiplier_wave_4_fail"},
        {"Gauntlet100Gems", "rewarded_video_free_ability_points__fail"},
        {"GauntletReRoll", "rewarded_video_powerup_reroll_xp_level_1_fail"},
        {"SomethingElse", ""},
    };
    for (const auto& [placement, expected] : cases) {
        SCOPED_TRACE(placement);
        EXPECT_EQ(Rewarded(placement, AdScript::Fail), std::vector<bool>{false});
        auto taken = Taken();
        if (expected.empty()) {
            EXPECT_TRUE(taken.empty());
            continue;
        }
        ASSERT_EQ(taken.size(), 1u);
        const auto& e = taken[0];
        EXPECT_EQ(e["name"].get<std::string>() + "_" + e["category"].get<std::string>() + "_" +
                      e["element"].get<std::string>() + "_" + e["action"].get<std::string>(),
                  expected);
        EXPECT_EQ(e["dimension1"], "failed");
    }
}

TEST_F(VandrelSDKBehaviourTest, InterstitialOutcomesReportByPlacement) {
    GameSettings::LevelNoInfinity.Set(2);
    ReportContext::idleHintDelaySeconds = [] { return 20; };
    VandrelSDK::Monetization::ShowInterstitial("IdleAd", false);
    Frames(31);
    auto taken = Taken();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]["element"], "first_ad");
    EXPECT_EQ(taken[0]["dimension1"], "IdleIS");
    EXPECT_EQ(taken[1], (nlohmann::json{{"name", "interstitial"}, {"category", "idle_ad"}, {"element", "level_3"},
                                        {"action", "success"}, {"dimension2", ""}, {"value", 20},
                                        {"unit", "Seconds"}}));

    cover.clear();
    sdk->network().SetScript(AdKind::Interstitial, AdScript::Unavailable);
    VandrelSDK::Monetization::ShowInterstitial("EndCanvasInterstitial", false);
    VandrelSDK::Monetization::ShowInterstitial("GauntletEndCanvasInterstitial", false);
    VandrelSDK::Monetization::ShowInterstitial("GauntletEndOfFirstRun", false);
    Frames(1);
    EXPECT_EQ(TakenNames(), (Strings{"interstitial_level_end_level_2_fail", "interstitial_wave_end_wave_1_fail"}));
    EXPECT_TRUE(cover.empty());
}

TEST_F(VandrelSDKBehaviourTest, TestGroupArrivesAfterDelayAndIsKept) {
    const int group = VandrelSDK::ActiveTestGroupIndex();
    EXPECT_TRUE(eng::TestGroupService::IsValidGroup(group));

    // A second start (the next launch) reads the stored group and tells it
    // through the notification only after the delay.
    std::vector<int> told;
    const int handle = VandrelSDK::OnTestGroupAssigned().Add([&](int g) { told.push_back(g); });
    engine.Instantiate("VandrelSDK2", [&](eng::Object& o) {
        VandrelSDKSettings settings;
        settings.dataFolder = dir.path();
        settings.testGroupDelaySeconds = 1.0f;
        o.AddComponent<VandrelSDKBehaviour>().Configure(settings);
    });
    Frames(59);
    EXPECT_TRUE(told.empty());
    Frames(2);
    EXPECT_EQ(told, std::vector<int>{group});
    VandrelSDK::OnTestGroupAssigned().Remove(handle);
}

}  // namespace
