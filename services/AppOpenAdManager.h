#pragma once
#include "foundation/CustomSingleton.h"
#include "platform/core/Signal.h"

// The app-open advert flow's notifications. On a platform other than a phone
// there is no app-open advert: the flow finishes at once, successfully, when
// the manager starts.
class AppOpenAdManager : public CustomSingleton<AppOpenAdManager> {
public:
    static eng::Signal<bool>& OnAppOpenAdFinish();  // firstFinishEver
    static eng::Signal<>& OnAppOpenAdShowed();
    static eng::Signal<>& OnAppOpenAdFailed();
    static eng::Signal<>& OnAppOpenAdRequested();

    void Start() override;
    bool finishedOnce() const { return finishedOnce_; }

private:
    void Finish();
    bool finishedOnce_ = false;
};
