#include "services/AppOpenAdManager.h"

#include "foundation/GameServices.h"
#include "platform/device/Device.h"

eng::Signal<bool>& AppOpenAdManager::OnAppOpenAdFinish() {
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

void AppOpenAdManager::Start() {
    if (!GameServices::device().IsMobile()) Finish();
}

void AppOpenAdManager::Finish() {
    const bool first = !finishedOnce_;
    finishedOnce_ = true;
    OnAppOpenAdFinish().Raise(first);
}
