/*
 * Holds at most one loaded app-open advert and carries it through loading, showing and
 * replacement. TryShowAd stores the caller's callbacks, and the network's single outcome is split
 * into the separate notifications they expect. When a show ends, by failure or dismissal, the
 * advert is dropped and another load starts. LoadAd and TryShowAd both refuse while isShowingAd is
 * set.
 */
#include "services/AppOpenAdRequestController.h"

#include <cctype>

#include "foundation/GameServices.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "services/VandrelSDK.h"
#include "services/VandrelSDKBehaviour.h"

namespace {
constexpr double kSecondsPerHour = 3600;

bool Blank(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}
}  // namespace

AppOpenAdRequestController& AppOpenAdRequestController::Instance() {
    static AppOpenAdRequestController instance;
    return instance;
}

double AppOpenAdRequestController::Now() { return GameServices::device().NowUtc().ToEpochSeconds(); }

void AppOpenAdRequestController::LogError(const std::string& text) {
    eng::Log::Error("AppOpenAdReqController error: " + text);
}

// Assigns in place, so the address stays the same for lambdas that captured this.
void AppOpenAdRequestController::Reset() { *this = AppOpenAdRequestController{}; }

void AppOpenAdRequestController::Run(std::function<void()> AppOpenAdCallBacks::*which) const {
    // The member pointer selects one callback; a missing set or an empty entry is skipped.
    if (adCallBacks_ && (*adCallBacks_).*which) ((*adCallBacks_).*which)();
}

void AppOpenAdRequestController::LoadAd(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (Blank(unitId_)) {
        LogError("AppOpenAd id is not initialized. TestId will be used.");
        // Stored, so later loads use it without logging the error again.
        unitId_ = AD_UNIT_TEST_ID;
    }
    VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    if (isShowingAd || !sdk) {
        // This failure is reported inside the call itself, before LoadAd returns, so callers must
        // be ready for it at once.
        if (onFail) onFail();
        return;
    }
    sdk->network().Load(eng::AdKind::AppOpen, [this, onSuccess = std::move(onSuccess),
                                               onFail = std::move(onFail)](bool ok, const std::string&) {
        if (!ok) {
            if (onFail) onFail();
            return;
        }
        hasAd_ = true;  // replaces any earlier one
        loadTime_ = Now();
        // The callbacks belong to the previous show; the next TryShowAd supplies its own.
        adCallBacks_.reset();
        if (onSuccess) onSuccess();
    });
}

bool AppOpenAdRequestController::TryShowAd(const AppOpenAdCallBacks& callBacks) {
    VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    if (!hasAd_ || !sdk) return false;
    // An advert past its age is not shown; it stays loaded until replaced.
    if ((Now() - loadTime_) / kSecondsPerHour >= AD_EXPIRATION_MAX_TIME_IN_HOURS) return false;
    if (isShowingAd) return false;
    // Copied before the show is requested, because both the presentation and the outcome handlers
    // run through this copy.
    adCallBacks_ = callBacks;
    // Showing from the moment the show starts, not from the presented
    // notification: a foreground return in between must not show a second.
    isShowingAd = true;
    sdk->ShowAppOpenAd("AppOpen", [this](const eng::AdOutcome& o) {
        if (!o.success) {
            HandleAdFailedToPresentFullScreenContent(o.message);
            return;
        }
        // Dismissal comes last because it ends the show and starts the next load; the impression
        // and payment belong to the advert before that.
        HandleAdDidRecordImpression();
        HandlePaidEvent(o.paidMicros, o.currency);
        HandleAdDidDismissFullScreenContent();
    });
    // The stand-in covers the game at once: that is the presentation.
    if (sdk->network().IsShowing()) HandleAdDidPresentFullScreenContent();
    // True means only that the show was started; how it ends is told through the callbacks.
    return true;
}

void AppOpenAdRequestController::HandleAdDidPresentFullScreenContent() {
    Run(&AppOpenAdCallBacks::onShowSuccess);
    isShowingAd = true;
}

void AppOpenAdRequestController::HandleAdFailedToPresentFullScreenContent(const std::string&) {
    Run(&AppOpenAdCallBacks::onShowFail);
    // Has to be cleared before LoadAd, which refuses while an advert is showing. The failure
    // callback above still sees it set.
    isShowingAd = false;
    hasAd_ = false;
    // No callbacks are passed: nobody waits for this load, and its success shows only in hasAd_.
    LoadAd(nullptr, nullptr);
}

void AppOpenAdRequestController::HandleAdDidDismissFullScreenContent() {
    Run(&AppOpenAdCallBacks::onDismiss);
    hasAd_ = false;
    isShowingAd = false;
    LoadAd(nullptr, nullptr);  // ready for the next return to the foreground
}

void AppOpenAdRequestController::HandleAdDidRecordImpression() { Run(&AppOpenAdCallBacks::onImpression); }

void AppOpenAdRequestController::HandlePaidEvent(long long valueMicros, const std::string&) {
    // Micros are millionths, so 2500000 is tracked as 2.5, rounded to float precision; the
    // currency is not passed on.
    VandrelSDK::Tracking::TrackAppOpenAds(static_cast<double>(static_cast<float>(valueMicros / 1000000.0)));
    Run(&AppOpenAdCallBacks::onPaidEvent);
}
