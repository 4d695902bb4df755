/*
 * Drives a simulated advert network frame by frame and checks what it reports and in which order.
 * A test attaches a Recorder, requests an advert and then pumps time forward; the presenter calls,
 * the cover start and stop, and the results all land in the recorder. Request may raise the cover
 * at once, but a result comes only from a later Pump, which is why the tests look at the results
 * both before and after stepping frames.
 */
#include "platform/services/AdNetworkStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// Records everything the network does, in order, with the unscaled time.
struct Recorder : AdPresenter {
    // Presenter calls, cover handlers and results share this one list, so a test can compare their
    // order with each other and not just their number.
    std::vector<std::string> calls;
    std::vector<AdOutcome> results;
    double now = 0;

    // The duration is cut to three characters: 0.5 prints as "0.500000" and is recorded as "0.5",
    // which is the text the expectations below spell out.
    void Show(AdKind, const std::string& placement, float seconds) override {
        calls.push_back("show " + placement + " " + std::to_string(seconds).substr(0, 3));
    }
    void Hide() override { calls.push_back("hide"); }

    // The presenter pointer and both handlers refer to this recorder by address, so it must not be
    // moved or copied while the network can still call it.
    void Attach(AdNetworkStandIn& net) {
        net.SetPresenter(this);
        net.SetCoverHandlers([this](AdKind, const std::string& p) { calls.push_back("start " + p); },
                             [this](AdKind, const std::string& p) { calls.push_back("stop " + p); });
    }
    // The outcome is kept whole for checks on its fields, and is also added to calls as text to
    // fix its place after "hide" and "stop".
    AdNetworkStandIn::Done Done() {
        return [this](const AdOutcome& o) {
            results.push_back(o);
            calls.push_back("result " + o.placement + (o.success ? " ok" : " fail:" + o.message));
        };
    }
    // Steps the network by n frames of 1/60 s, so 30 frames make up the default half second of an
    // advert.
    void Frames(AdNetworkStandIn& net, int n) {
        for (int i = 0; i < n; ++i) {
            now += kFrame;
            net.Pump(kFrame);
        }
    }
};

struct ScriptCase {
    AdKind kind;
    AdScript script;
    bool success;
    std::string message;
    // True when the advert reaches the screen, in which case the show must be the very first
    // recorded call.
    bool covers;
};

TEST(AdNetworkStandInTest, EveryScriptGivesExactlyOneResultFromPumpOnly) {
    // NoReward depends on the kind: a rewarded advert fails with "closed early", while an
    // interstitial has nothing to withhold and succeeds. Unavailable is the one script here that
    // never covers the game.
    const std::vector<ScriptCase> cases{
        {AdKind::Rewarded, AdScript::Success, true, "", true},
        {AdKind::Rewarded, AdScript::Fail, false, "failed", true},
        {AdKind::Rewarded, AdScript::Unavailable, false, "unavailable", false},
        {AdKind::Interstitial, AdScript::Success, true, "", true},
        {AdKind::Interstitial, AdScript::Unavailable, false, "unavailable", false},
        {AdKind::AppOpen, AdScript::Fail, false, "failed", true},
        {AdKind::Rewarded, AdScript::Expire, false, "expired", true},
        {AdKind::Interstitial, AdScript::Expire, false, "expired", true},
        {AdKind::Rewarded, AdScript::NoReward, false, "closed early", true},
        {AdKind::Interstitial, AdScript::NoReward, true, "", true},
        {AdKind::Interstitial, AdScript::Fail, false, "failed", true},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(std::string(AdKindName(c.kind)) + " " + AdScriptName(c.script));
        AdNetworkStandIn net;
        Recorder rec;
        rec.Attach(net);
        net.SetScript(c.kind, c.script);
        // Scripts that fail or expire still report an advert as available; their failure shows
        // only after the request.
        EXPECT_EQ(net.IsAvailable(c.kind), c.script != AdScript::Unavailable);
        net.Request(c.kind, "P", rec.Done());
        EXPECT_TRUE(rec.results.empty()) << "no result inside Request";
        // 120 frames are 2 s, four times the default show time, so a second answer would have time
        // to turn up and break the count below.
        rec.Frames(net, 120);
        ASSERT_EQ(rec.results.size(), 1u);
        EXPECT_EQ(rec.results[0].success, c.success);
        EXPECT_EQ(rec.results[0].message, c.message);
        EXPECT_EQ(rec.results[0].kind, c.kind);
        EXPECT_EQ(rec.results[0].source, AdNetworkStandIn::kSourceName);
        const bool covered = !rec.calls.empty() && rec.calls.front() == "show P 0.5";
        EXPECT_EQ(covered, c.covers);
        EXPECT_EQ(net.OutstandingCount(), 0u);
    }
}

TEST(AdNetworkStandInTest, AdvertCoversForShowDurationInUnscaledSecondsThenAnswers) {
    AdNetworkStandIn net;
    Recorder rec;
    rec.Attach(net);
    net.Request(AdKind::Rewarded, "SpawnCharacter", rec.Done());
    // The start is raised at once, so the game freezes from this frame on.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"show SpawnCharacter 0.5", "start SpawnCharacter"}));
    EXPECT_TRUE(net.IsShowing());
    // After 29 of the 30 frames exactly one frame remains, which is what RemainingSeconds has to
    // report.
    rec.Frames(net, 29);
    EXPECT_TRUE(rec.results.empty());
    EXPECT_NEAR(net.RemainingSeconds(), kFrame, 1e-4);
    rec.Frames(net, 1);  // 30 frames of 1/60 s = 0.5 s
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"show SpawnCharacter 0.5", "start SpawnCharacter", "hide",
                                                   "stop SpawnCharacter", "result SpawnCharacter ok"}));
    EXPECT_FALSE(net.IsShowing());

    // The new length applies to the next request: 2 s are 120 frames, so 119 leave the count at
    // one and the last brings the second result.
    net.SetShowSeconds(2.0f);
    net.Request(AdKind::Interstitial, "IdleAd", rec.Done());
    rec.Frames(net, 119);
    EXPECT_EQ(rec.results.size(), 1u);
    rec.Frames(net, 1);
    EXPECT_EQ(rec.results.size(), 2u);
}

TEST(AdNetworkStandInTest, RequestWhileOneIsOpenFailsAtOnceAndTheOpenOneStillAnswers) {
    AdNetworkStandIn net;
    Recorder rec;
    rec.Attach(net);
    net.Request(AdKind::Rewarded, "A", rec.Done());
    net.Request(AdKind::Interstitial, "B", rec.Done());
    // B is already refused, yet its failure waits for the next Pump, so it counts as outstanding
    // beside A.
    EXPECT_EQ(net.OutstandingCount(), 2u);
    rec.Frames(net, 1);
    ASSERT_EQ(rec.results.size(), 1u);
    EXPECT_EQ(rec.calls.back(), "result B fail:another advert is showing");
    rec.Frames(net, 29);
    // B leaves no "show" or "start", so a refused request never disturbs the cover. A still ends
    // on its own 30th frame, 1 + 29.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"show A 0.5", "start A", "result B fail:another advert is showing",
                                                   "hide", "stop A", "result A ok"}));
    EXPECT_EQ(net.OutstandingCount(), 0u);
}

TEST(AdNetworkStandInTest, RequestFromResultCallbackIsAnsweredLater) {
    AdNetworkStandIn net;
    int answers = 0;
    net.SetScript(AdKind::Rewarded, AdScript::Unavailable);
    net.Request(AdKind::Rewarded, "A", [&](const AdOutcome&) {
        ++answers;
        // This request is made while the network is in the middle of delivering a result. It has
        // to wait for the next Pump, so answers goes to 1 and then 2 instead of reaching 2 in one
        // call.
        net.Request(AdKind::Rewarded, "again", [&](const AdOutcome&) { ++answers; });
    });
    net.Pump(kFrame);
    EXPECT_EQ(answers, 1);
    net.Pump(kFrame);
    EXPECT_EQ(answers, 2);
}

TEST(AdNetworkStandInTest, ClosingEarlyFailsRewardedButCompletesInterstitial) {
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        AdNetworkStandIn net;
        Recorder rec;
        rec.Attach(net);
        // 5 s are 300 frames, so the advert is still on screen after 10 of them and CloseCurrent
        // really interrupts it.
        net.SetShowSeconds(5);
        net.Request(kind, "P", rec.Done());
        rec.Frames(net, 10);
        net.CloseCurrent();
        EXPECT_TRUE(rec.results.empty()) << "the result still comes from Pump";
        rec.Frames(net, 1);
        ASSERT_EQ(rec.results.size(), 1u);
        if (kind == AdKind::Rewarded) {
            EXPECT_FALSE(rec.results[0].success);
            EXPECT_EQ(rec.results[0].message, "closed early");
        } else {
            EXPECT_TRUE(rec.results[0].success);
        }
        // Counted from the end, the last three calls are "hide", "stop P" and the result: the
        // cover is gone before the caller hears the outcome.
        EXPECT_EQ(rec.calls[rec.calls.size() - 3], "hide");
        EXPECT_EQ(rec.calls[rec.calls.size() - 2], "stop P");
        // 600 frames are 10 s, well past the 5 s the advert would have run, so its old end time
        // must not produce a second answer.
        rec.Frames(net, 600);
        EXPECT_EQ(rec.results.size(), 1u);
    }
}

TEST(AdNetworkStandInTest, DriverWordsParse) {
    EXPECT_EQ(ParseAdKind("appopen"), AdKind::AppOpen);
    EXPECT_EQ(ParseAdScript("unavailable"), AdScript::Unavailable);
    EXPECT_EQ(ParseAdKind("banner"), AdKind::Banner);
    // An unknown word gives an empty value and not a default, and "Success" with a capital letter
    // counts as unknown.
    EXPECT_FALSE(ParseAdKind("video"));
    EXPECT_FALSE(ParseAdScript("Success"));
    EXPECT_EQ(ParseAdNetwork("second"), AdNetworkId::Second);
    EXPECT_EQ(ParseAdNetwork("fallback"), AdNetworkId::Fallback);
    EXPECT_FALSE(ParseAdNetwork("admob"));
}

// Every format under every script, on a network that fails before covering
// and on one that fails while showing: each request and each load gets
// exactly one answer; only the latter covers the game for a failure.
TEST(AdNetworkStandInTest, EveryFormatAndScriptOnEitherKindOfNetworkAnswersOnce) {
    for (bool failsBeforeCover : {true, false}) {
        for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen, AdKind::Banner}) {
            for (AdScript script :
                 {AdScript::Success, AdScript::Fail, AdScript::Unavailable, AdScript::Expire, AdScript::NoReward}) {
                SCOPED_TRACE(std::string(failsBeforeCover ? "before " : "while ") + AdKindName(kind) + " " +
                             AdScriptName(script));
                // The name given here has to come back as the source of each result, in place of
                // the default kSourceName.
                AdNetworkStandIn net("N");
                net.SetFailsBeforeCover(failsBeforeCover);
                Recorder rec;
                rec.Attach(net);
                net.SetScript(kind, script);
                int loads = 0;
                // A load and a request for the same kind are issued back to back, so the two
                // counts below also show that neither answer swallows or doubles the other.
                net.Load(kind, [&](bool, const std::string&) { ++loads; });
                net.Request(kind, "P", rec.Done());
                rec.Frames(net, 120);
                EXPECT_EQ(loads, 1);
                ASSERT_EQ(rec.results.size(), 1u);
                EXPECT_EQ(rec.results[0].source, "N");
                // NoReward is left out on purpose: the advert was watched, so it covers and pays
                // even where a rewarded one reports no success.
                const bool failure = script == AdScript::Fail || script == AdScript::Expire;
                const bool covered = std::find(rec.calls.begin(), rec.calls.end(), "start P") != rec.calls.end();
                // For Fail with failsBeforeCover true this gives false, and with it false the same
                // script gives true; Unavailable gives false either way.
                EXPECT_EQ(covered, script != AdScript::Unavailable && !(failure && failsBeforeCover));
                EXPECT_EQ(rec.results[0].shown, covered) << "an advert that failed on screen was shown";
                EXPECT_EQ(rec.results[0].paidMicros > 0, covered && !failure) << "a watched impression pays";
            }
        }
    }
}

}  // namespace
