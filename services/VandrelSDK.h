#pragma once
#include <functional>
#include <string>

#include "platform/core/Signal.h"
#include "services/VandrelAdError.h"
#include "services/VandrelAdSuccess.h"

// The game's entry to the publisher services. Calls are forwarded to the
// VandrelSDKBehaviour of the boot scene; every advert result and notification
// arrives on the main loop from that component's Update.
class VandrelSDK {
public:
    class Monetization {
    public:
        // `callback(isSuccess)` runs exactly once; callers grant the reward
        // only on success.
        static void ShowRewardedVideo(const std::string& placementName, std::function<void(bool)> callback);
        // Outcomes arrive through OnInterstitialSucceed / OnInterstitialFailed.
        static void ShowInterstitial(const std::string& placementName, bool ignoreInterval);
        static bool IsRewardedVideoAvailable();
    };

    // Publisher-side progress tracking: one log line each, nothing is sent to
    // the analytics service (the reporters do that).
    class Tracking {
    public:
        static void TrackLevelStart(int level, const std::string& param1 = "", const std::string& param2 = "");
        static void TrackLevelComplete(int level, const std::string& param1 = "", const std::string& param2 = "");
        static void TrackLevelFail(int level, const std::string& param1 = "", const std::string& param2 = "");
        // Currency units (micros / 1,000,000).
        static void TrackAppOpenAds(double revenue);
    };

    static eng::Signal<const VandrelAdSuccess&>& OnInterstitialSucceed();
    static eng::Signal<const VandrelAdError&>& OnInterstitialFailed();
    static eng::Signal<const VandrelAdError&>& OnRewardedFailed();
    // An advert covers / uncovers the game.
    static eng::Signal<>& OnAdStart();
    static eng::Signal<>& OnAdStop();
    static eng::Signal<int>& OnTestGroupAssigned();

    // The player's test group (1..3); 0 until the services have assigned it.
    static int ActiveTestGroupIndex();

private:
    friend class VandrelSDKBehaviour;
    static void SetActiveTestGroupIndex(int group);
};
