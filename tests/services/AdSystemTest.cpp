/*
 * Runs the advert layer by itself over two scripted networks and checks results, notices, covers,
 * reloads, revenue events and the banner. A test sets the scripts, calls LoadAds, pumps a moment
 * for the loads to finish and then makes its request; time moves only when the test calls Pump.
 * The fixture's handlers count covers and collect notices, its hook tracks whether the game is
 * held, and the bound publisher keeps the analytics.
 */
#include "services/AdSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/AnalyticsPublisher.h"
#include "services/AnalyticsService.h"
#include "services/VandrelSDK.h"

namespace {

using eng::AdKind;
using eng::AdNetworkId;
using eng::AdScript;
constexpr float kFrame = 1.0f / 60;

// The advert layer alone, with its notifications and analytics recorded.
class AdSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bound before any test loads adverts, since a loaded banner already publishes revenue.
        AnalyticsService::Bind(&publisher);
        // The order matters: TearDown removes handle 0 from the start event and handle 1 from the
        // stop event.
        handles = {VandrelSDK::OnAdStart().Add([this] { ++starts; }), VandrelSDK::OnAdStop().Add([this] { ++stops; })};
        // Nothing here records a rewarded success, which is why the cases below expect no notice
        // for one.
        succeeded = VandrelSDK::OnInterstitialSucceed().Add([this](const VandrelAdSuccess& s) {
            notices.push_back("ok " + s.adSource);
        });
        failedI = VandrelSDK::OnInterstitialFailed().Add([this](const VandrelAdError& e) {
            notices.push_back("fail " + e.adSource + " " + e.errorMessage);
        });
        failedR = VandrelSDK::OnRewardedFailed().Add([this](const VandrelAdError& e) {
            notices.push_back("fail " + e.adSource + " " + e.errorMessage);
        });
        // No card is drawn here; the start and end of a cover just raise the events counted above.
        ads.SetCoverHandlers([this](AdKind, const std::string&) { VandrelSDK::OnAdStart().Raise(); },
                             [this](AdKind, const std::string&) { VandrelSDK::OnAdStop().Raise(); });
        ads.SetHooks({[this] { ++intervalResets; }, [this](bool hold) { held = hold; }});
    }
    void TearDown() override {
        // The handlers capture this fixture, and the events they are added to are reached through
        // static calls, so a handler left behind would run on a destroyed object in a later test.
        VandrelSDK::OnAdStart().Remove(handles[0]);
        VandrelSDK::OnAdStop().Remove(handles[1]);
        VandrelSDK::OnInterstitialSucceed().Remove(succeeded);
        VandrelSDK::OnInterstitialFailed().Remove(failedI);
        VandrelSDK::OnRewardedFailed().Remove(failedR);
        // The publisher is a member and dies with the fixture, so the service has to let go of it
        // first.
        AnalyticsService::Bind(nullptr);
    }
    void Seconds(float s) {
        // Rounds up to whole frames: 0.02 s takes two pumps.
        for (float t = 0; t < s; t += kFrame) ads.Pump(kFrame);
    }
    // Requests one advert and returns every result it got within 3 s.
    std::vector<AdResults> Request(AdKind kind) {
        // Meant for the two requestable formats; any kind other than Interstitial is requested as
        // rewarded. The callback writes to this local vector, so the result has to arrive before
        // the function returns.
        std::vector<AdResults> results;
        ads.RequestAd("P", kind == AdKind::Interstitial, [&](AdResults r) {
            EXPECT_FALSE(held) << "the game runs again when the requester hears back";
            results.push_back(r);
        });
        EXPECT_TRUE(results.empty()) << "no result inside the request";
        EXPECT_TRUE(held) << "the game stands still from the request on";
        // Runs the full 3 s even after a result has come, so that a second one would be caught.
        // The back-off test also counts on these 3 s passing.
        for (float t = 0; t < 3; t += kFrame) {
            ads.Pump(kFrame);
            EXPECT_EQ(held, results.empty()) << "held until the result, even between two networks";
        }
        return results;
    }
    std::vector<std::string> Names() {
        // Takes the events out of the publisher, so the next reading starts after them.
        std::vector<std::string> out;
        for (auto& e : publisher.TakeRecent()) out.push_back(e["name"]);
        return out;
    }

    eng::AnalyticsPublisher publisher;
    AdSystem ads;
    std::vector<int> handles;
    int succeeded = 0, failedI = 0, failedR = 0;
    int starts = 0, stops = 0, intervalResets = 0;
    bool held = false;
    std::vector<std::string> notices;
};

// Every script of either format, on either network (the other one serving),
// ends the request with exactly one result and one notification at most,
// pairs each cover with its end and leaves no request open.
TEST_F(AdSystemTest, EveryOutcomeOnEitherNetworkEndsItsRequestOnce) {
    struct Case {
        AdNetworkId network;
        AdKind kind;
        AdScript script;
        AdResults result;
        const char* notice;  // "" for none
    };
    const auto F = AdNetworkId::Fallback, S = AdNetworkId::Second;
    const auto R = AdKind::Rewarded, I = AdKind::Interstitial;
    const auto ok = AdResults::Success, no = AdResults::Fail;
    const std::vector<Case> cases{
        // The fallback network scripted, the second serving: a failure to
        // show moves on to the second network, a shown advert ends there.
        {F, R, AdScript::Success, ok, ""},
        {F, R, AdScript::Fail, ok, ""},
        {F, R, AdScript::Unavailable, ok, ""},
        {F, R, AdScript::Expire, ok, ""},
        {F, R, AdScript::NoReward, no, "fail Admob closed early"},
        {F, I, AdScript::Success, ok, "ok Admob"},
        {F, I, AdScript::Fail, ok, "ok Adjoe"},
        {F, I, AdScript::Unavailable, ok, "ok Adjoe"},
        {F, I, AdScript::Expire, ok, "ok Adjoe"},
        {F, I, AdScript::NoReward, ok, "ok Admob"},
        // The second network scripted, the fallback one without fill.
        {S, R, AdScript::Success, ok, ""},
        {S, R, AdScript::Fail, no, "fail Adjoe Rewarded Failed: failed"},
        {S, R, AdScript::Unavailable, no, "fail Adjoe unavailable"},
        {S, R, AdScript::Expire, no, "fail Adjoe expired"},
        {S, R, AdScript::NoReward, ok, ""},
        {S, I, AdScript::Success, ok, "ok Adjoe"},
        {S, I, AdScript::Fail, no, "fail Adjoe Interstitial Failed: failed"},
        {S, I, AdScript::Unavailable, no, "fail Adjoe unavailable"},
        {S, I, AdScript::Expire, no, "fail Adjoe expired"},
        {S, I, AdScript::NoReward, ok, "ok Adjoe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::AdNetworkName(c.network)) + " " + eng::AdKindName(c.kind) + " " +
                     eng::AdScriptName(c.script));
        // Puts the format back to success first, so that no script from the previous row carries
        // over.
        ads.SetScript(c.kind, AdScript::Success);
        // Without fill on the fallback network the request moves on to the second one. In the row
        // S, R, NoReward that network's video is closed early and still pays, hence ok and no
        // notice.
        if (c.network == S) ads.SetScript(AdNetworkId::Fallback, c.kind, AdScript::Unavailable);
        ads.SetScript(c.network, c.kind, c.script);
        ads.LoadAds();
        Seconds(0.1f);
        // Cleared after the loads, so only what the request itself causes is compared.
        notices.clear();
        starts = stops = 0;
        // Comparing whole vectors checks the result and that there was just one.
        EXPECT_EQ(Request(c.kind), std::vector<AdResults>{c.result});
        // An empty notice means an empty list, not a list holding an empty string.
        const std::vector<std::string> expected =
            std::string(c.notice).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice};
        EXPECT_EQ(notices, expected);
        // Checks only the balance, because the number of covers may differ between scripts.
        EXPECT_EQ(starts, stops) << "every cover ends";
        EXPECT_FALSE(ads.RequestOpen());
        EXPECT_EQ(ads.OutstandingCount(), 0u);
    }
}

TEST_F(AdSystemTest, FallbackVideoClosedEarlyPaysNothingSecondOneAlwaysPays) {
    for (AdNetworkId network : {AdNetworkId::Fallback, AdNetworkId::Second}) {
        SCOPED_TRACE(eng::AdNetworkName(network));
        // Sets the fallback network in both rounds, since scripts stay in force; without fill
        // there, the second network shows the video.
        ads.SetScript(AdNetworkId::Fallback, AdKind::Rewarded,
                      network == AdNetworkId::Fallback ? AdScript::Success : AdScript::Unavailable);
        ads.LoadAds();
        Seconds(0.1f);
        std::vector<AdResults> results;
        ads.RequestAd("SpawnCharacter", false, [&](AdResults r) { results.push_back(r); });
        Seconds(0.1f);
        // Without a showing advert the close below would test nothing.
        ASSERT_TRUE(ads.IsShowing());
        ads.CloseCurrent();  // the player closes it a fifth into the video
        Seconds(0.1f);
        const AdResults expected = network == AdNetworkId::Fallback ? AdResults::Fail : AdResults::Success;
        EXPECT_EQ(results, std::vector<AdResults>{expected});
    }
}

TEST_F(AdSystemTest, ASecondRequestWhileOneIsOpenFailsAndTheFirstStillHearsBack) {
    std::vector<std::string> heard;
    // Stores the result's number after the name: the refused request gets 3 and the completed one
    // 0. The vector also keeps the order in which the two heard back.
    ads.RequestAd("first", false, [&](AdResults r) { heard.push_back("first " + std::to_string(int(r))); });
    ads.RequestAd("second", true, [&](AdResults r) { heard.push_back("second " + std::to_string(int(r))); });
    ads.Pump(kFrame);
    EXPECT_EQ(heard, std::vector<std::string>{"second 3"}) << "refused at once";
    Seconds(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"second 3", "first 0"}));
}

TEST_F(AdSystemTest, RequestWhileTheFallbackNetworkIsDisabledGoesToTheSecond) {
    // Switched off before loading, so the banner comes from the second network as well.
    ads.SetFallbackEnabled(false);
    ads.LoadAds();
    Seconds(0.1f);
    EXPECT_EQ(Request(AdKind::Interstitial), std::vector<AdResults>{AdResults::Success});
    EXPECT_EQ(notices, std::vector<std::string>{"ok Adjoe"});
    EXPECT_EQ(ads.banner().shown(), AdBanner::Shown::Second);
}

// A format reloads after it was shown or failed; a failed load retries after
// a back-off that doubles, and a format with fill again loads at its next try.
TEST_F(AdSystemTest, FormatsReloadAfterUseAndFailedLoadsBackOff) {
    ads.LoadAds();
    Seconds(0.1f);
    ASSERT_TRUE(ads.loader().IsLoaded(AdKind::Interstitial));
    EXPECT_EQ(Request(AdKind::Interstitial), std::vector<AdResults>{AdResults::Success});
    EXPECT_EQ(notices, std::vector<std::string>{"ok Admob"});
    EXPECT_TRUE(ads.loader().IsLoaded(AdKind::Interstitial)) << "the next one loaded behind the shown one";

    // Take this request as time 0. Tries fail at 0 s and 2 s, and the wait then doubles to 4 s,
    // which puts the next try at 6 s. The request pumps 3 s, so 3 s remain.
    ads.SetScript(AdNetworkId::Fallback, AdKind::Rewarded, AdScript::Unavailable);
    EXPECT_EQ(Request(AdKind::Rewarded), std::vector<AdResults>{AdResults::Success}) << "the second network served";
    EXPECT_FALSE(ads.loader().IsLoaded(AdKind::Rewarded));
    EXPECT_EQ(ads.loader().Failures(AdKind::Rewarded), 2) << "at once, then 2 s later";
    EXPECT_NEAR(ads.loader().RetryIn(AdKind::Rewarded), 3.0f, 0.1f) << "4 s after the second failure";
    // Now at 7 s. The try at 6 s failed and set a wait of 8 s, so the next one is due at 14 s, 7 s
    // from here.
    Seconds(4);  // the third try failed 1 s ago
    EXPECT_EQ(ads.loader().Failures(AdKind::Rewarded), 3);
    EXPECT_NEAR(ads.loader().RetryIn(AdKind::Rewarded), 7.0f, 0.1f);
    EXPECT_EQ(Request(AdKind::Rewarded), std::vector<AdResults>{AdResults::Success});
    EXPECT_EQ(ads.loader().Failures(AdKind::Rewarded), 3) << "a request during the back-off does not try again";
    ads.SetScript(AdNetworkId::Fallback, AdKind::Rewarded, AdScript::Success);
    // The request above brought the time to 10 s; 5.1 s more passes the try due at 14 s, which now
    // finds fill and sets the failure count back to 0.
    Seconds(5.1f);
    EXPECT_TRUE(ads.loader().IsLoaded(AdKind::Rewarded));
    EXPECT_EQ(ads.loader().Failures(AdKind::Rewarded), 0);
}

TEST_F(AdSystemTest, RevenueNamesTheFormatsOwnPlacementAndThePaidCurrency) {
    // Set before loading, because the banner reports its revenue as soon as it is up.
    ads.Network(AdNetworkId::Fallback).SetCurrency("EUR");
    ads.LoadAds();
    Seconds(0.1f);
    auto events = publisher.TakeRecent();
    // One paid impression gives two events, a general one and one named after the format. The
    // full-screen formats add none yet, as they have only been loaded.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "ad_impression");
    EXPECT_EQ(events[0]["category"], "banner");
    EXPECT_EQ(events[0]["element"], "fallback-banner") << "the banner's own identifier";
    EXPECT_EQ(events[0]["action"], "Admob");
    EXPECT_EQ(events[0]["dimension2"], "EUR");
    EXPECT_NEAR(events[0]["value"].get<double>(), 0.0004, 1e-9);
    EXPECT_EQ(events[1]["name"], "admob_banner_revenue");
    EXPECT_EQ(events[1]["dimension1"], "EUR");

    EXPECT_EQ(Request(AdKind::Rewarded), std::vector<AdResults>{AdResults::Success});
    events = publisher.TakeRecent();
    ASSERT_EQ(events.size(), 2u);
    // The placement passed by Request, where the banner used its own identifier.
    EXPECT_EQ(events[0]["element"], "P");
    EXPECT_EQ(events[0]["dimension2"], "EUR");
    EXPECT_NEAR(events[0]["value"].get<double>(), 0.012, 1e-6);
    EXPECT_EQ(events[1]["name"], "admob_rewarded_revenue");
    EXPECT_EQ(events[1]["value"], events[0]["value"]);

    // The second network's adverts report no revenue of their own here.
    ads.SetScript(AdNetworkId::Fallback, AdKind::Interstitial, AdScript::Unavailable);
    EXPECT_EQ(Request(AdKind::Interstitial), std::vector<AdResults>{AdResults::Success});
    // The request still succeeded, so the empty list means no revenue event and not a missing
    // advert.
    EXPECT_TRUE(Names().empty());
}

// The banner: the fallback network's while it loads, else the second one's;
// the strip is reserved while either shows.
TEST_F(AdSystemTest, BannerFallsBackToTheSecondNetworkAndComesBack) {
    struct Case {
        AdScript fallback, second;
        AdBanner::Shown shown;
    };
    // NoReward counts as a loaded banner on either network, as there is no reward to withhold. The
    // row Expire / NoReward therefore shows the second network's banner, and NoReward / Fail the
    // fallback one's.
    const std::vector<Case> cases{
        {AdScript::Success, AdScript::Success, AdBanner::Shown::Fallback},
        {AdScript::Fail, AdScript::Success, AdBanner::Shown::Second},
        {AdScript::Unavailable, AdScript::Success, AdBanner::Shown::Second},
        {AdScript::Expire, AdScript::NoReward, AdBanner::Shown::Second},
        {AdScript::Unavailable, AdScript::Unavailable, AdBanner::Shown::None},
        {AdScript::Fail, AdScript::Expire, AdBanner::Shown::None},
        {AdScript::NoReward, AdScript::Fail, AdBanner::Shown::Fallback},
    };
    // Loaded only once. The rows change nothing but the scripts, so the banner has to follow each
    // change by itself within a tenth of a second, including back to the fallback network in the
    // last row.
    ads.LoadAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::AdScriptName(c.fallback)) + " / " + eng::AdScriptName(c.second));
        ads.SetScript(AdNetworkId::Second, AdKind::Banner, c.second);
        ads.SetScript(AdNetworkId::Fallback, AdKind::Banner, c.fallback);
        Seconds(0.1f);
        EXPECT_EQ(ads.banner().shown(), c.shown);
        // With no banner the strip's height is 0, so no space stays reserved for it.
        EXPECT_EQ(ads.banner().Height(), c.shown == AdBanner::Shown::None ? 0.0f : 60.0f);
    }
}

}  // namespace
