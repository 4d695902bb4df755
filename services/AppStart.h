#pragma once
#include "foundation/CustomSingleton.h"

// The boot scene's controller: hands over to the main scene once the
// app-open advert flow has finished for the first time and the player's test
// group is known. Survives scene loads.
class AppStart : public CustomSingleton<AppStart> {
public:
    // Boot goes on without a signal that never arrives after this long
    // (unscaled seconds), so a broken service can't hold the game forever.
    static constexpr float kSignalTimeoutSeconds = 10.0f;

    bool appCanStart = false;
    bool testGroupIdAssigned = false;
    bool firstSession = false;

    void OnAppOpenAdFinish(bool firstFinishEver);
    void AppOpenAdShowed();
    void AppOpenAdFailed();
    void AppOpenAdRequested();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool handedOver() const { return handedOver_; }

private:
    void HandOver();
    void CheckTimeout();

    bool handedOver_ = false;
    bool finishSeen_ = false;
    double bootStartedAt_ = 0;
    int testGroupHandle_ = 0;
    int finishHandle_ = 0, shownHandle_ = 0, failedHandle_ = 0, requestedHandle_ = 0;
};
