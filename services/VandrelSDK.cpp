/*
 * Gives the game a static way to the publisher services, whether or not the component behind them
 * exists. Advert calls look up the live VandrelSDKBehaviour each time and forward to it. Notices
 * travel the other way through signals held here, which outlast any scene object, so a listener
 * must remove itself before it goes. Level and revenue tracking ends in the debug log.
 */
#include "services/VandrelSDK.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "services/VandrelSDKBehaviour.h"

namespace {

// Belongs to the process, not to the component, so it keeps its value when that is destroyed.
int gActiveTestGroup = 0;

void TrackLevel(const char* what, int level, const std::string& param1, const std::string& param2) {
    std::string line = std::string("Tracking: ") + what + " " + std::to_string(level);
    // An empty parameter is left out together with its space: level 3 with only param2 "hard" logs
    // "LevelStart 3 hard", just as it would with only param1 set.
    if (!param1.empty()) line += " " + param1;
    if (!param2.empty()) line += " " + param2;
    eng::Log::Debug(line);
}

}  // namespace

void VandrelSDK::Monetization::ShowRewardedVideo(const std::string& placementName,
                                                 std::function<void(bool)> callback) {
    if (VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance()) {
        sdk->ShowRewardedVideo(placementName, std::move(callback));
        return;
    }
    // Without the services object nothing would ever answer; fail now rather
    // than leave the caller waiting for ever.
    eng::Log::Error("VandrelSDK: no services object; rewarded video '" + placementName + "' fails");
    if (callback) callback(false);
}

void VandrelSDK::Monetization::ShowInterstitial(const std::string& placementName, bool ignoreInterval) {
    if (VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance()) {
        sdk->ShowInterstitial(placementName, ignoreInterval);
        return;
    }
    // There is no callback to answer here, so this line is the only trace of the dropped request.
    eng::Log::Error("VandrelSDK: no services object; interstitial '" + placementName + "' skipped");
}

bool VandrelSDK::Monetization::IsRewardedVideoAvailable() {
    VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    // The null test comes first, so a missing component simply reads as no video available.
    return sdk && sdk->IsRewardedVideoAvailable();
}

void VandrelSDK::Tracking::TrackLevelStart(int level, const std::string& param1, const std::string& param2) {
    TrackLevel("LevelStart", level, param1, param2);
}

void VandrelSDK::Tracking::TrackLevelComplete(int level, const std::string& param1, const std::string& param2) {
    TrackLevel("LevelComplete", level, param1, param2);
}

void VandrelSDK::Tracking::TrackLevelFail(int level, const std::string& param1, const std::string& param2) {
    TrackLevel("LevelFail", level, param1, param2);
}

void VandrelSDK::Tracking::TrackAppOpenAds(double revenue) {
    char text[64];
    // Six decimals keep a single micro visible: 1,234 micros arrive as 0.001234 and print in full.
    // snprintf cuts off text too long for the buffer.
    std::snprintf(text, sizeof text, "%.6f", revenue);
    eng::Log::Debug(std::string("Tracking: AppOpenAds ") + text);
}

eng::Signal<const VandrelAdSuccess&>& VandrelSDK::OnInterstitialSucceed() {
    // Created on first use and shared from then on, so a listener may register at any time, even
    // during static initialisation. The other signals here work the same way.
    static eng::Signal<const VandrelAdSuccess&> signal;
    return signal;
}

eng::Signal<const VandrelAdError&>& VandrelSDK::OnInterstitialFailed() {
    static eng::Signal<const VandrelAdError&> signal;
    return signal;
}

eng::Signal<const VandrelAdError&>& VandrelSDK::OnRewardedFailed() {
    static eng::Signal<const VandrelAdError&> signal;
    return signal;
}

eng::Signal<>& VandrelSDK::OnAdStart() {
    static eng::Signal<> signal;
    return signal;
}

eng::Signal<>& VandrelSDK::OnAdStop() {
    static eng::Signal<> signal;
    return signal;
}

eng::Signal<int>& VandrelSDK::OnTestGroupAssigned() {
    static eng::Signal<int> signal;
    return signal;
}

int VandrelSDK::ActiveTestGroupIndex() { return gActiveTestGroup; }
// Only stores the number; telling the listeners is left to the caller, which does so afterwards.
void VandrelSDK::SetActiveTestGroupIndex(int group) { gActiveTestGroup = group; }
