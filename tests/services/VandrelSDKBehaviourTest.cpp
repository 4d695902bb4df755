/*
 * Drives the services object through scripted adverts and checks the callbacks, the cover events
 * and the published analytics. A test sets the outcome for an advert kind on the network, makes a
 * request through the static VandrelSDK calls and steps frames, since the result arrives during
 * those frames and not inside the call. One fixture has both reporters and no cadence; the other
 * has cadence rules and counts covers. Handlers capture test state, so they must be removed before
 * that state goes.
 */
#include "services/VandrelSDKBehaviour.h"

#include "ServicesFixture.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "services/EventManagerGauntlet.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"
#include "foundation/SoundManager.h"
#include "platform/audio/AudioService.h"
#include "services/AdSoundPause.h"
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
        // No cadence is passed, so the default of {0, 0} applies and interstitials can be
        // requested back to back.
        sdk = &AddServicesObject(dir.path(), random, true);
        startHandle = VandrelSDK::OnAdStart().Add([this] { cover.push_back("start"); });
        stopHandle = VandrelSDK::OnAdStop().Add([this] { cover.push_back("stop"); });
        Frames(30);  // past the test group's arrival
        // Events published during start-up are taken and dropped here, so each test sees only
        // those it causes.
        Taken();
    }
    void TearDown() override {
        // Both handlers capture this fixture, so they are removed by the handles kept in SetUp
        // before it is destroyed.
        VandrelSDK::OnAdStart().Remove(startHandle);
        VandrelSDK::OnAdStop().Remove(stopHandle);
        ServicesFixture::TearDown();
    }
    // Shows a rewarded video under `script` and returns the callback values.
    std::vector<bool> Rewarded(const std::string& placement, AdScript script) {
        sdk->network().SetScript(AdKind::Rewarded, script);
        std::vector<bool> results;
        VandrelSDK::Monetization::ShowRewardedVideo(placement, [&](bool ok) { results.push_back(ok); });
        // The callback must not run inside the request itself. Values are collected in a list, so
        // a callback that never came would show as an empty list and a repeated one as two values.
        EXPECT_TRUE(results.empty());
        Frames(60);
        return results;
    }

    // The catalogue's events, without the advert revenue records.
    std::vector<nlohmann::json> CatalogueEvents() {
        std::vector<nlohmann::json> out;
        for (auto& e : Taken()) {
            const std::string name = e["name"];
            // Revenue records accompany adverts that were shown, so they are filtered out to let
            // tests count the reporters' own events.
            if (name != "ad_impression" && !name.ends_with("_revenue")) out.push_back(e);
        }
        return out;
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
    EXPECT_TRUE(CatalogueEvents().empty()) << "a success is reported by the feature, not the notification";

    // The cover list keeps growing over a test, so it is emptied before the second request is
    // judged.
    cover.clear();
    EXPECT_EQ(Rewarded("SpawnCharacter", AdScript::Unavailable), std::vector<bool>{false});
    EXPECT_TRUE(cover.empty()) << "nothing covered the game";
    EXPECT_FALSE(VandrelSDK::Monetization::IsRewardedVideoAvailable());
}

TEST_F(VandrelSDKBehaviourTest, AdvertRunsWhileGameTimeStandsStill) {
    // Time is stopped as the advert starts. The callback can then arrive within the 30 frames only
    // if the advert runs on unscaled time.
    const int handle = VandrelSDK::OnAdStart().Add([this] { engine.time.timeScale = 0; });
    bool done = false;
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", [&](bool) { done = true; });
    Frames(30);
    EXPECT_TRUE(done) << "0.5 s of unscaled time, whatever the time scale";
    VandrelSDK::OnAdStart().Remove(handle);
}

TEST_F(VandrelSDKBehaviourTest, FailedRewardedVideosReportByPlacement) {
    // The level index is stored from zero and reported plus one, so 2 gives level_3, while the
    // gauntlet index 4 is reported as it is, wave_4. The mission text goes into the name
    // unchanged. A double underscore in an expected name marks an empty part, and an empty
    // expected name means that the placement reports nothing.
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
        // Events are taken in every round, so one placement's report can't be counted for the
        // next.
        auto taken = CatalogueEvents();
        if (expected.empty()) {
            EXPECT_TRUE(taken.empty());
            continue;
        }
        // This must stop the test when it fails, because the next line indexes the list.
        ASSERT_EQ(taken.size(), 1u);
        const auto& e = taken[0];
        EXPECT_EQ(e["name"].get<std::string>() + "_" + e["category"].get<std::string>() + "_" +
                      e["element"].get<std::string>() + "_" + e["action"].get<std::string>(),
                  expected);
        EXPECT_EQ(e["dimension1"], "Rewarded Failed: failed") << "the second network's error, as it raises it";
    }
}

TEST_F(VandrelSDKBehaviourTest, InterstitialOutcomesReportByPlacement) {
    GameSettings::LevelNoInfinity.Set(2);
    // The idle delay is supplied through this hook and comes back as the event's value of 20 with
    // the unit Seconds.
    ReportContext::idleHintDelaySeconds = [] { return 20; };
    VandrelSDK::Monetization::ShowInterstitial("IdleAd", false);
    Frames(31);
    auto taken = CatalogueEvents();
    // One idle advert gives two events: the first_ad one, then the placement's own success.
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
    // Three requests give only two events, as GauntletEndOfFirstRun has no failure report. The
    // level-end event carries the stored index 2 as it is, while the idle event above carries it
    // plus one.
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
        // The same folder is what lets the second object find the group stored by the first, so
        // the expected value is that group and not a fixed number.
        settings.dataFolder = dir.path();
        settings.testGroupDelaySeconds = 1.0f;
        o.AddComponent<VandrelSDKBehaviour>().Configure(settings);
    });
    // 59 frames are about 0.98 s, still short of the 1 s delay; two more pass it. Comparing the
    // whole list also shows that the group is told once.
    Frames(59);
    EXPECT_TRUE(told.empty());
    Frames(2);
    EXPECT_EQ(told, std::vector<int>{group});
    VandrelSDK::OnTestGroupAssigned().Remove(handle);
}

}  // namespace

// The cadence: none in the first levels, then at most one per interval,
// counted from launch and from each closed interstitial or paid video.
class InterstitialCadenceTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The rules are {3, 60}: no interstitial while the level index is below 3, then a gap of
        // 60 s. The 30 frames below already count towards the first gap.
        sdk = &AddServicesObject(dir.path(), random, false, {3, 60});
        startHandle = VandrelSDK::OnAdStart().Add([this] { ++covers; });
        Frames(30);
    }
    void TearDown() override {
        VandrelSDK::OnAdStart().Remove(startHandle);
        ServicesFixture::TearDown();
    }
    // Asks for an interstitial and lets it play out; true when it covered.
    bool Shows(bool ignoreInterval = false) {
        const int before = covers;
        VandrelSDK::Monetization::ShowInterstitial("EndCanvasInterstitial", ignoreInterval);
        // 40 frames are about 0.67 s, enough for an advert to start and close. They also count
        // towards the running interval, which matters for the sums in the tests.
        Frames(40);
        return covers > before;
    }
    void Seconds(int s) { Frames(s * 60); }

    TempDir dir{"cadence"};
    eng::Random random{5};
    VandrelSDKBehaviour* sdk = nullptr;
    int covers = 0, startHandle = 0;
};

TEST_F(InterstitialCadenceTest, NoneInFirstLevelsThenOnePerInterval) {
    GameSettings::LevelNoInfinity.Set(2);
    // The launch interval has run out by now, so only the level rule can refuse the next request.
    Seconds(61);
    EXPECT_FALSE(Shows()) << "level index 2 is within the first three";
    EXPECT_TRUE(eng::Log::Contains("interstitial 'EndCanvasInterstitial' not shown: level index 2"));

    GameSettings::LevelNoInfinity.Set(3);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(sdk->interstitialsShown(), 1);
    // With the frames of the requests, at most about 58.7 s have passed since the close when the
    // next one is refused. The 2 s after it bring the total past 60 s, which also shows that a
    // refused request doesn't restart the interval.
    Seconds(58);
    EXPECT_FALSE(Shows()) << "the interval restarts when an interstitial closes";
    Seconds(2);
    EXPECT_TRUE(Shows());

    // A paid rewarded video restarts the interval too; a failed one does not.
    Seconds(61);
    sdk->network().SetScript(AdKind::Rewarded, AdScript::Success);
    VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", nullptr);
    // The interval had run out before the video, so the refusal that follows can come only from
    // the video having paid.
    Frames(40);
    EXPECT_FALSE(Shows());
    EXPECT_TRUE(Shows(true)) << "an explicit override ignores the interval";
}

TEST_F(InterstitialCadenceTest, SessionStartsWithAFullInterval) {
    // Index 10 is clear of the level rule, which leaves the interval alone to decide. The first
    // request comes at about 30.5 s and is refused; the second comes at about 61 s and is shown.
    GameSettings::LevelNoInfinity.Set(10);
    Seconds(30);
    EXPECT_FALSE(Shows());
    Seconds(30);
    EXPECT_TRUE(Shows());
}

TEST_F(VandrelSDKBehaviourTest, AdvertPauseAndMuteEndWithEveryAdvertAndLeaveOtherPauses) {
    engine.Instantiate("SoundManager", [](eng::Object& o) {
        o.AddComponent<SoundManager>();
        o.AddComponent<AdSoundPause>();
    });
    // The variable's address names the owner in Hold and Release; its value plays no part.
    const int other = 0;  // another owner's pause (a panel, a tutorial)
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        SCOPED_TRACE(eng::AdKindName(kind));
        engine.time.Hold(&other);
        if (kind == AdKind::Interstitial) VandrelSDK::Monetization::ShowInterstitial("IdleAd", false);
        else VandrelSDK::Monetization::ShowRewardedVideo("SpawnCharacter", nullptr);
        Frames(1);
        EXPECT_EQ(GameServices::audio().Volume(), 0.0f);
        // The other pause is let go while the advert still covers the game, so a pause that
        // remains must be the advert's own.
        engine.time.Release(&other);
        EXPECT_TRUE(engine.time.paused()) << "the advert holds the game on its own";
        Frames(40);
        EXPECT_EQ(GameServices::audio().Volume(), 1.0f) << "sound is back after the advert";
        EXPECT_FALSE(engine.time.paused());
        EXPECT_EQ(engine.time.effectiveScale(), 1.0f);
        EXPECT_EQ(engine.time.timeScale, 1.0f) << "slow motion's scale is not the advert's to write";
    }
    // The list isn't emptied between the rounds, so it holds one pair for each of the two formats.
    EXPECT_EQ(cover, (Strings{"start", "stop", "start", "stop"}));

    // An advert that ends while another pause holds does not end that pause.
    engine.time.Hold(&other);
    VandrelSDK::Monetization::ShowInterstitial("IdleAd", false);
    Frames(40);
    EXPECT_TRUE(engine.time.paused());
    // The hold is released because the engine outlives this local variable.
    engine.time.Release(&other);
}

// Every scripted outcome of both formats ends its request with exactly one
// result, pairs its cover start with a stop and leaves the game running.
TEST_F(VandrelSDKBehaviourTest, EveryOutcomeEndsEachRequestOnceAndResumes) {
    // What each script should lead to. The two formats differ for NoReward: the rewarded video
    // doesn't pay, but the interstitial still counts as watched.
    struct Case {
        AdScript script;
        bool rewardedPays;
        bool interstitialWatched;
    };
    const std::vector<Case> cases{{AdScript::Success, true, true},     {AdScript::Fail, false, false},
                                  {AdScript::Unavailable, false, false}, {AdScript::Expire, false, false},
                                  {AdScript::NoReward, false, true}};
    int succeeded = 0, failed = 0;
    const int s = VandrelSDK::OnInterstitialSucceed().Add([&](const VandrelAdSuccess&) { ++succeeded; });
    const int f = VandrelSDK::OnInterstitialFailed().Add([&](const VandrelAdError&) { ++failed; });
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::AdScriptName(c.script));
        cover.clear();
        EXPECT_EQ(Rewarded("SpawnCharacter", c.script), std::vector<bool>{c.rewardedPays});
        // The counts start again after the rewarded video, so they cover the interstitial alone.
        succeeded = failed = 0;
        sdk->network().SetScript(AdKind::Interstitial, c.script);
        VandrelSDK::Monetization::ShowInterstitial("IdleAd", false);
        Frames(60);
        EXPECT_EQ(succeeded + failed, 1);
        EXPECT_EQ(succeeded, c.interstitialWatched ? 1 : 0);
        // The list holds nothing but starts and stops, so twice the starts must equal its size: 4
        // entries when both formats cover the game, 0 when neither does.
        const size_t starts = static_cast<size_t>(std::count(cover.begin(), cover.end(), "start"));
        EXPECT_EQ(starts * 2, cover.size()) << "every start has its stop";
        EXPECT_FALSE(engine.time.paused());
        EXPECT_EQ(sdk->network().OutstandingCount(), 0u);
    }
    // These handlers refer to the local counters, so they must be removed before the test returns.
    VandrelSDK::OnInterstitialSucceed().Remove(s);
    VandrelSDK::OnInterstitialFailed().Remove(f);
}
