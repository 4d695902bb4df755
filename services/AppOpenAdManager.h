#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "services/AppOpenAdRequestController.h"

// Decides when an app-open advert is requested and shown: at launch (not in
// a new player's first one) and at returns to the foreground after the
// cool-down; shows a cover view while one loads and plays; tells the boot
// scene when the flow has finished. Only phones have the flow: elsewhere it
// finishes at once. Survives scene loads. Times: the device's UTC clock.
class AppOpenAdManager : public CustomSingleton<AppOpenAdManager> {
public:
    enum class AppOpenAdState { Deactivated = 0, ShowOnlyOnceAtStart = 1, ShowOnEveryAppForeground = 2 };

    static constexpr const char* Key_GameEverOpened = "GameEverOpened";
    static constexpr double NewAdFetchMaxRetryTimeInSecond = 2.0;
    static constexpr int NewAdFetchMaxNumOfTries = 3;

    static eng::Signal<bool>& OnAppOpenAdFinish();  // firstFinishEver
    static eng::Signal<>& OnAppOpenAdShowed();
    static eng::Signal<>& OnAppOpenAdFailed();
    static eng::Signal<>& OnAppOpenAdRequested();
    static eng::Signal<>& OnAppOpenAdDismissed();

    std::string AndroidAdUnit, IOSAdUnit;  // authored: content/adverts.json
    AppOpenAdState appOpenAdState = AppOpenAdState::ShowOnEveryAppForeground;
    double adCoolDownInSeconds = 30;

    void Start() override;
    void OnDestroy() override;
    bool finishedOnce() const { return _isEverFinished; }
    // The cover view behind the advert (the boot splash's look), for `state`.
    bool coverShown() const { return coverShown_; }

    void LoadNewAd();
    bool RetryLoadingNewAd();
    bool CanRetryLoadingNewAdToShow() const;
    void OnAppStateChanged(bool foreground);

private:
    void OnNewAd_LoadSuccess();
    void OnNewAd_LoadFail();
    void DoOnAdLoadFail();
    void TryShowAdOnNextFrame(std::function<void()> successCallback, std::function<void()> failCallback);
    eng::Routine ShowAtEndOfFrame(std::function<void()> successCallback, std::function<void()> failCallback);
    void AppWakeUpReset();
    void Finish();
    void ShowBackground() { coverShown_ = true; }
    void HideBackground() { coverShown_ = false; }
    static bool OnPhone();
    static double Now();
    static void LogError(const std::string& text);

    AppOpenAdCallBacks _appOpenAdCallBacks;
    double _appWakeUpTime = 0;
    double _lastShownAdTime = -1e18;
    int _newAdFetchTryCounter = 0;
    bool _isAdEverShown = false, _isEverFinished = false, _initialOnlyTryFinished = false;
    bool coverShown_ = false;
    eng::RoutineId _co_AdShow = 0;
    int lifecycleHandle_ = 0;
};
