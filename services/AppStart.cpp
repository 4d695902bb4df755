/*
 * Boot waits for two signals, the end of the app-open flow and the test group, then loads scene 1
 * once. The callbacks just set flags or pass advert results on to the event manager; the late
 * update reads the flags, after the time limit has had its chance to fill in a missing one.
 * Handles taken in Awake are given back in OnDestroy.
 */
#include "services/AppStart.h"

#include "foundation/BackCompatibilityManager.h"
#include "services/AppOpenAdManager.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"
#include "platform/core/Engine.h"

void AppStart::Awake() {
    firstSession = false;
    bootStartedAt_ = engine().time.unscaledTime;
    // Looks the singleton up when called instead of capturing `this`, so a group that arrives
    // while no AppStart exists is ignored.
    testGroupHandle_ = VandrelSDK::OnTestGroupAssigned().Add([](int) {
        if (AppStart* start = AppStart::instance()) start->testGroupIdAssigned = true;
    });
    // This and the three below capture `this`, so OnDestroy has to remove them before the object
    // goes.
    finishHandle_ = AppOpenAdManager::OnAppOpenAdFinish().Add([this](bool first) { OnAppOpenAdFinish(first); });
    shownHandle_ = AppOpenAdManager::OnAppOpenAdShowed().Add([this] { AppOpenAdShowed(); });
    failedHandle_ = AppOpenAdManager::OnAppOpenAdFailed().Add([this] { AppOpenAdFailed(); });
    requestedHandle_ = AppOpenAdManager::OnAppOpenAdRequested().Add([this] { AppOpenAdRequested(); });
}

void AppStart::OnDestroy() {
    VandrelSDK::OnTestGroupAssigned().Remove(testGroupHandle_);
    AppOpenAdManager::OnAppOpenAdFinish().Remove(finishHandle_);
    AppOpenAdManager::OnAppOpenAdShowed().Remove(shownHandle_);
    AppOpenAdManager::OnAppOpenAdFailed().Remove(failedHandle_);
    AppOpenAdManager::OnAppOpenAdRequested().Remove(requestedHandle_);
}

void AppStart::OnAppOpenAdFinish(bool firstFinishEver) {
    // Only the first finish of this run counts; later ones never reload.
    if (!firstFinishEver || finishSeen_) return;
    finishSeen_ = true;
    appCanStart = true;
}

void AppStart::AppOpenAdShowed() {
    if (auto* events = SpinnerMergeEventManager::instance()) events->AppOpenAdSucceed();
}

void AppStart::AppOpenAdFailed() {
    if (auto* events = SpinnerMergeEventManager::instance()) events->AppOpenAdFailed("failed");
}

void AppStart::AppOpenAdRequested() {
    if (auto* events = SpinnerMergeEventManager::instance()) events->AppOpenAdRequested();
}

void AppStart::LateUpdate() {
    if (handedOver_) return;
    CheckTimeout();
    if (appCanStart && testGroupIdAssigned) HandOver();
}

void AppStart::CheckTimeout() {
    // With boot begun at 2.0 s, both signals have until 12.0 s.
    if (engine().time.unscaledTime - bootStartedAt_ < kSignalTimeoutSeconds) return;
    if (!appCanStart) {
        eng::Log::Warning("Boot: the app-open advert flow did not finish within 10 s; starting without it");
        appCanStart = true;
        // A finish that arrives after the time limit is then ignored.
        finishSeen_ = true;
    }
    if (!testGroupIdAssigned) {
        eng::Log::Warning("Boot: no test group was assigned within 10 s; starting with group " +
                          std::to_string(VandrelSDK::ActiveTestGroupIndex()));
        testGroupIdAssigned = true;
    }
}

void AppStart::HandOver() {
    // From here LateUpdate returns at once, so neither the time limit nor a late signal can load
    // the scene again.
    handedOver_ = true;
    firstSession = true;
    if (auto* events = SpinnerMergeEventManager::instance())
        events->TextGroupInitialized(VandrelSDK::ActiveTestGroupIndex());
    if (auto* compat = BackCompatibilityManager::instance()) compat->MainModeCheckIfGameIsUpdated();
    engine().LoadScene(1);
    appCanStart = false;
}
