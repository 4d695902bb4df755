/*
 * Runs one full-screen advert request at a time: the fallback network if its advert is ready, else
 * the second network, which also steps in when a fallback advert fails to show. Each outcome ends
 * in Succeed or Fail, and both close the request through FinishCurrentAd. open_, lastPlacement_
 * and addFinishedCallback_ describe the request under way. Pump drives loads, both networks and
 * the answers to refused requests, so nothing moves on without it.
 */
#include "services/AdSystem.h"

#include "platform/core/Log.h"
#include "services/AdRevenueForwarder.h"
#include "services/VandrelSDK.h"

namespace {
bool IsRewarded(eng::AdKind kind) { return kind == eng::AdKind::Rewarded; }
}  // namespace

AdSystem::AdSystem() {
    // The fallback network's adverts fail before they reach the screen; the
    // second network's may fail while they show.
    fallback_.SetFailsBeforeCover(true);
    // Only banner answers are passed on; the other formats are looked up with IsLoaded when a
    // request comes.
    loader_.SetListener([this](eng::AdKind kind, bool ok) {
        if (kind == eng::AdKind::Banner) banner_.OnFallbackLoaded(ok);
    });
}

void AdSystem::LoadAds() {
    eng::Log::Info("VandrelSDK: trying to load admob ads");
    if (!fallbackEnabled_) {
        // A disabled fallback counts as a failed load, which lets the second network's banner step
        // in.
        banner_.OnFallbackLoaded(false);
        return;
    }
    for (eng::AdKind kind : {eng::AdKind::Banner, eng::AdKind::Interstitial, eng::AdKind::Rewarded}) loader_.Load(kind);
}

// Ignores open_, so this can be true while RequestAd would still refuse.
bool AdSystem::IsAvailable(eng::AdKind kind) const {
    const bool fallbackReady = fallbackEnabled_ && loader_.IsLoaded(kind) && fallback_.IsAvailable(kind);
    return fallbackReady || second_.IsAvailable(kind);
}

void AdSystem::RequestAd(const std::string& placement, bool interstitial, AdDelegate onFinished) {
    const eng::AdKind kind = interstitial ? eng::AdKind::Interstitial : eng::AdKind::Rewarded;
    if (open_ || IsShowing()) {
        // The open requester (or an app-open advert on screen) keeps its callback; this one hears back at once.
        eng::Log::Info("AdSystem: '" + placement + "' refused: another advert is showing");
        // Queued, not answered here: the callback runs from a later Pump, never inside this call.
        refused_.push_back({kind, placement, std::move(onFinished)});
        return;
    }
    open_ = true;
    lastPlacement_ = placement;
    addFinishedCallback_ = std::move(onFinished);
    // Paused for the whole request, also between a failed fallback show and
    // the second network's advert.
    if (hooks_.holdGame) hooks_.holdGame(true);
    if (fallbackEnabled_ && loader_.IsLoaded(kind) && fallback_.IsAvailable(kind)) ShowFallback(kind);
    else ShowSecond(kind);
}

void AdSystem::ShowFallback(eng::AdKind kind) {
    loader_.Reload(kind);  // this advert is used up; the next one loads behind it
    fallback_.Request(kind, lastPlacement_, [this, kind](const eng::AdOutcome& o) { OnFallbackDone(kind, o); });
}

void AdSystem::OnFallbackDone(eng::AdKind kind, const eng::AdOutcome& o) {
    if (!o.shown) {
        eng::Log::Info("AdSystem: fallback " + std::string(eng::AdKindName(kind)) + " failed to show: " + o.message);
        // The request stays open and the game held; the requester hears nothing of this failure.
        ShowSecond(kind);
        return;
    }
    // Sent before success is checked, so an advert closed early still reports what it paid.
    ForwardRevenue(kind, o);
    // A fallback rewarded video closed before its reward pays nothing.
    if (o.success) Succeed(kind, o.source);
    else Fail(kind, o.message, o.source);
}

void AdSystem::ShowSecond(eng::AdKind kind) {
    // Asks for the fallback's next advert. After a failed fallback show that load may already be
    // under way, and Reload then starts no other.
    loader_.Reload(kind);
    second_.Request(kind, lastPlacement_, [this, kind](const eng::AdOutcome& o) { OnSecondDone(kind, o); });
}

void AdSystem::OnSecondDone(eng::AdKind kind, const eng::AdOutcome& o) {
    if (o.message == "failed") {
        const std::string what = IsRewarded(kind) ? "rewarded" : "Interstitial";
        eng::Log::Info("Failed to show " + what + ": " + o.message);
        Fail(kind, (IsRewarded(kind) ? "Rewarded Failed: " : "Interstitial Failed: ") + o.message, o.source);
        return;
    }
    // Closing the second network's rewarded advert always counts as earned;
    // one that expired on its way to the screen ends the request too.
    const bool closedEarly = o.shown && o.message == "closed early";
    // A rewarded advert with shown true and "closed early" succeeds even if o.success is false; an
    // interstitial needs o.success, and an advert never shown fails.
    if (o.shown && (o.success || (IsRewarded(kind) && closedEarly))) Succeed(kind, o.source);
    else Fail(kind, o.message, o.source);
}

void AdSystem::Succeed(eng::AdKind kind, const std::string& source) {
    // Rewarded videos reset the interstitial timer too, but raise no success signal; their
    // requester learns it from the callback.
    if (hooks_.resetInterstitialTime) hooks_.resetInterstitialTime();
    if (!IsRewarded(kind)) VandrelSDK::OnInterstitialSucceed().Raise(VandrelAdSuccess{source, lastPlacement_});
    FinishCurrentAd(AdResults::Success);
}

void AdSystem::Fail(eng::AdKind kind, const std::string& message, const std::string& source) {
    // The notice goes first, so a retry made by the callback is already seen
    // as following a failure.
    const VandrelAdError error{message, source, lastPlacement_};
    if (IsRewarded(kind)) VandrelSDK::OnRewardedFailed().Raise(error);
    else VandrelSDK::OnInterstitialFailed().Raise(error);
    FinishCurrentAd(AdResults::Fail);
}

void AdSystem::FinishCurrentAd(AdResults result) {
    // The callback may request another advert, so it is moved out and the request closed before it
    // runs. Otherwise open_ would refuse the new request, or clearing afterwards would wipe its
    // callback.
    AdDelegate callback = std::move(addFinishedCallback_);
    addFinishedCallback_ = nullptr;
    open_ = false;
    if (hooks_.holdGame) hooks_.holdGame(false);
    if (callback) callback(result);
}

void AdSystem::ForwardRevenue(eng::AdKind kind, const eng::AdOutcome& o) const {
    const char* event = IsRewarded(kind) ? "admob_rewarded_revenue" : "admob_interstitial_revenue";
    AdRevenueForwarder::Forward(event, eng::AdKindName(kind), lastPlacement_, o.paidMicros, o.currency);
}

void AdSystem::Pump(float unscaledDt) {
    std::vector<Refused> refused;
    // Taken out before anything runs: a callback that asks again and is refused lands in the
    // emptied list and waits for the next Pump, so this loop ends.
    refused.swap(refused_);
    loader_.Pump(unscaledDt);
    fallback_.Pump(unscaledDt);
    second_.Pump(unscaledDt);
    for (Refused& r : refused) {
        // Uses the refused request's own placement, since lastPlacement_ belongs to the accepted
        // one.
        const VandrelAdError error{"another advert is showing", "", r.placement};
        if (IsRewarded(r.kind)) VandrelSDK::OnRewardedFailed().Raise(error);
        else VandrelSDK::OnInterstitialFailed().Raise(error);
        if (r.done) r.done(AdResults::Fail);
    }
}

void AdSystem::SetScript(eng::AdNetworkId network, eng::AdKind kind, eng::AdScript script) {
    Network(network).SetScript(kind, script);
    if (kind == eng::AdKind::Banner) banner_.Refresh();
}

void AdSystem::SetScript(eng::AdKind kind, eng::AdScript script) {
    // Set directly, so both networks have the new script before the call below refreshes the
    // banner once.
    fallback_.SetScript(kind, script);
    SetScript(eng::AdNetworkId::Second, kind, script);
}

void AdSystem::SetPresenter(eng::AdPresenter* presenter) {
    fallback_.SetPresenter(presenter);
    second_.SetPresenter(presenter);
}

void AdSystem::SetShowSeconds(float seconds) {
    fallback_.SetShowSeconds(seconds);
    second_.SetShowSeconds(seconds);
}

void AdSystem::SetLoadSeconds(float seconds) {
    fallback_.SetLoadSeconds(seconds);
    second_.SetLoadSeconds(seconds);
}

void AdSystem::CloseCurrent() {
    fallback_.CloseCurrent();
    second_.CloseCurrent();
}

void AdSystem::SetCoverHandlers(eng::AdNetworkStandIn::CoverHandler onStart,
                                eng::AdNetworkStandIn::CoverHandler onStop) {
    // Copied here and moved only on the last use; moving twice would leave the second network
    // without handlers.
    fallback_.SetCoverHandlers(onStart, onStop);
    second_.SetCoverHandlers(std::move(onStart), std::move(onStop));
}

size_t AdSystem::OutstandingCount() const {
    // An open request counts as 1 and hides the networks' own counts, which would count it twice.
    // Open with one refused gives 1 + 1 + 0 = 2.
    return (open_ ? 1 : 0) + refused_.size() + (open_ ? 0 : fallback_.OutstandingCount() + second_.OutstandingCount());
}
