/*
 * Drives the app-open advert from launch and from returns to the foreground. Start either finishes
 * at once or wires the callbacks and begins a load; a loaded advert is shown one frame later, and
 * failures draw on a retry budget renewed at each wake-up. A return tries the advert already held
 * before loading another. Finish lowers the cover and tells the listeners.
 */
#include "services/AppOpenAdManager.h"

#include <cctype>

#include "content/AdvertCatalog.h"
#include "foundation/AppLifecycle.h"
#include "foundation/DebugState.h"
#include "foundation/GameServices.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/SettingsStore.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace {
bool Blank(const std::string& s) {
    // The unsigned type matters: isspace is undefined for negative char values. An empty string
    // counts as blank.
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}
}  // namespace

eng::Signal<bool>& AppOpenAdManager::OnAppOpenAdFinish() {
    // A function-local static exists from its first use, so listeners can subscribe before the
    // manager starts.
    static eng::Signal<bool> signal;
    return signal;
}
eng::Signal<>& AppOpenAdManager::OnAppOpenAdShowed() {
    static eng::Signal<> signal;
    return signal;
}
eng::Signal<>& AppOpenAdManager::OnAppOpenAdFailed() {
    static eng::Signal<> signal;
    return signal;
}
eng::Signal<>& AppOpenAdManager::OnAppOpenAdRequested() {
    static eng::Signal<> signal;
    return signal;
}
eng::Signal<>& AppOpenAdManager::OnAppOpenAdDismissed() {
    static eng::Signal<> signal;
    return signal;
}

bool AppOpenAdManager::OnPhone() {
    const eng::Device& device = GameServices::device();
    return device.IsMobile() && (device.PlatformName() == "Android" || device.PlatformName() == "IPhonePlayer");
}

double AppOpenAdManager::Now() { return GameServices::device().NowUtc().ToEpochSeconds(); }

void AppOpenAdManager::LogError(const std::string& text) { eng::Log::Error("AppOpenAdManager error: " + text); }

void AppOpenAdManager::Start() {
    HideBackground();
    DebugState::Register("appOpen", [this] {
        return nlohmann::json{{"state", static_cast<int>(appOpenAdState)},
                              {"cover", coverShown_},
                              {"showing", AppOpenAdRequestController::Instance().isShowingAd},
                              {"loaded", AppOpenAdRequestController::Instance().HasAd()}};
    });
    AndroidAdUnit = AdvertCatalog::Shipped().appOpenAndroidAdUnit;
    IOSAdUnit = AdvertCatalog::Shipped().appOpenIOSAdUnit;
    // Clears what the controller kept from earlier use; it has to come before InitUnitId, or the
    // unit id would be wiped again.
    AppOpenAdRequestController::Instance().Reset();
    if (!OnPhone()) appOpenAdState = AppOpenAdState::Deactivated;
    eng::KeyValueStore& store = SettingsStore::Get();
    // A new player's first launch shows no app-open advert.
    if (store.GetInt(Key_GameEverOpened, 0) != 1 && CheckedSettings::LevelIndex() <= 1) {
        // The level test spares players who are already further on but lack the key: at level
        // index 5 the flow runs even without it.
        appOpenAdState = AppOpenAdState::Deactivated;
        store.SetInt(Key_GameEverOpened, 1);
    }
    // Finishing here still tells those waiting for the signal, and returning early leaves the
    // pause handler unregistered.
    if (appOpenAdState == AppOpenAdState::Deactivated) {
        Finish();
        return;
    }
    const bool android = GameServices::device().PlatformName() == "Android";
    const std::string& unit = android ? AndroidAdUnit : IOSAdUnit;
    if (Blank(unit)) LogError(android ? "Android Id is not initialized!" : "iOS Id is not initialized.");
    else AppOpenAdRequestController::Instance().InitUnitId(unit);
    // In order: shown, failed, dismissed. The cool-down is counted from the moment of showing, not
    // from dismissal. The two null entries are skipped by the controller.
    _appOpenAdCallBacks = {[this] {
                               _isAdEverShown = _initialOnlyTryFinished = true;
                               _lastShownAdTime = Now();
                               OnAppOpenAdShowed().Raise();
                           },
                           [this] {
                               OnAppOpenAdFailed().Raise();
                               Finish();
                           },
                           [this] {
                               OnAppOpenAdDismissed().Raise();
                               Finish();
                           },
                           nullptr, nullptr};
    lifecycleHandle_ = AppLifecycle::OnApplicationPause().Add([this](bool paused) { OnAppStateChanged(!paused); });
    // Must precede LoadNewAd: a load that fails at once already consults the wake-up time and the
    // number of tries set here.
    AppWakeUpReset();
    LoadNewAd();
}

void AppOpenAdManager::OnDestroy() {
    AppLifecycle::OnApplicationPause().Remove(lifecycleHandle_);
    DebugState::Unregister("appOpen");
}

void AppOpenAdManager::AppWakeUpReset() {
    _appWakeUpTime = Now();
    _newAdFetchTryCounter = NewAdFetchMaxNumOfTries;
    ShowBackground();
}

void AppOpenAdManager::LoadNewAd() {
    OnAppOpenAdRequested().Raise();
    AppOpenAdRequestController& controller = AppOpenAdRequestController::Instance();
    if (controller.isShowingAd) return;
    controller.LoadAd([this] { OnNewAd_LoadSuccess(); }, [this] { OnNewAd_LoadFail(); });
}

void AppOpenAdManager::OnNewAd_LoadSuccess() {
    // A loaded advert that cannot be shown is treated like a failed load and uses the same retry
    // budget.
    TryShowAdOnNextFrame(nullptr, [this] { OnNewAd_LoadFail(); });
}

void AppOpenAdManager::OnNewAd_LoadFail() {
    if (!RetryLoadingNewAd()) DoOnAdLoadFail();
}

bool AppOpenAdManager::RetryLoadingNewAd() {
    if (AppOpenAdRequestController::Instance().isShowingAd) return false;
    // Counted down before the test, so a budget of 3 allows three loads in all: the first one,
    // then retries at 2 and 1; at 0 it gives up.
    --_newAdFetchTryCounter;
    if (!CanRetryLoadingNewAdToShow()) return false;
    LoadNewAd();
    return true;
}

bool AppOpenAdManager::CanRetryLoadingNewAdToShow() const {
    // Both limits must hold: tries left, and less than 2 seconds since the wake-up, so the cover
    // is not kept up by endless retries.
    return _newAdFetchTryCounter > 0 && Now() - _appWakeUpTime < NewAdFetchMaxRetryTimeInSecond;
}

void AppOpenAdManager::DoOnAdLoadFail() {
    // While an advert is up, finishing is left to its failed or dismissed callback.
    if (!AppOpenAdRequestController::Instance().isShowingAd) Finish();
}

void AppOpenAdManager::TryShowAdOnNextFrame(std::function<void()> successCallback, std::function<void()> failCallback) {
    // Replaces a show still waiting for its frame, so at most one is pending.
    if (_co_AdShow) StopRoutine(_co_AdShow);
    _co_AdShow = StartRoutine(ShowAtEndOfFrame(std::move(successCallback), std::move(failCallback)));
}

eng::Routine AppOpenAdManager::ShowAtEndOfFrame(std::function<void()> successCallback,
                                                std::function<void()> failCallback) {
    co_await eng::WaitFrames{1};
    // Cleared before the callbacks, since they can lead back to TryShowAdOnNextFrame, which would
    // otherwise stop the routine now running.
    _co_AdShow = 0;
    const bool started = AppOpenAdRequestController::Instance().TryShowAd(_appOpenAdCallBacks);
    if (started && successCallback) successCallback();
    if (!started && failCallback) failCallback();
}

void AppOpenAdManager::OnAppStateChanged(bool foreground) {
    if (!foreground) return;
    if (appOpenAdState == AppOpenAdState::Deactivated ||
        (appOpenAdState == AppOpenAdState::ShowOnlyOnceAtStart && _isAdEverShown))
        return;
    // If no advert has been shown yet, the first return is only noted; the next one may show an
    // advert.
    if (!_initialOnlyTryFinished) {
        _initialOnlyTryFinished = true;
        return;
    }
    // With the default 30 seconds, an advert shown at 100 blocks a return at 125 but not one at
    // 130. The very low initial time lets the first one pass.
    if (Now() - _lastShownAdTime < adCoolDownInSeconds || AppOpenAdRequestController::Instance().isShowingAd) return;
    AppWakeUpReset();
    TryShowAdOnNextFrame(nullptr, [this] { LoadNewAd(); });
}

void AppOpenAdManager::Finish() {
    // Read before the flag is set, so listeners receive true only for the first finish.
    const bool first = !_isEverFinished;
    _isEverFinished = true;
    HideBackground();
    OnAppOpenAdFinish().Raise(first);
}
