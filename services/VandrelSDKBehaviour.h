#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/CustomSingleton.h"
#include "services/AdSystem.h"
#include "platform/services/TestGroupService.h"
#include "services/InterstitialPacing.h"
#include "services/VandrelSDKSettings.h"

// The publisher services component: owns the advert layer (AdSystem, with
// both networks' stand-ins) and the test-group stand-in, pumps them every frame in unscaled time (adverts run while the
// game's time scale is 0) and turns their results into the callbacks and
// notifications of VandrelSDK. Lives in the boot scene and survives loads.
class VandrelSDKBehaviour : public CustomSingleton<VandrelSDKBehaviour> {
public:
    // Call before the first frame; test-group settings given later are ignored
    // (the group is settled at Start).
    VandrelSDKBehaviour();

    void Configure(const VandrelSDKSettings& settings);

    void ShowRewardedVideo(const std::string& placementName, std::function<void(bool)> callback);
    // Shows nothing (one log line) while the cadence holds interstitials
    // back, unless `ignoreInterval`.
    void ShowInterstitial(const std::string& placementName, bool ignoreInterval);
    // Restarts the interstitial interval (an interstitial closed, a rewarded
    // video paid).
    void ResetInterstitialTime();
    InterstitialPacing::Rules InterstitialRules() const;
    // For the app-open advert flow: `done` runs once, with what it paid.
    void ShowAppOpenAd(const std::string& placementName, std::function<void(const eng::AdOutcome&)> done);
    bool IsRewardedVideoAvailable() const { return network_.IsRewardedVideoAvailable(); }
    bool IsInterstitialAvailable() const { return network_.IsInterstitialAvailable(); }

    // The advert layer, for the headless driver's `ad ...` commands and the
    // window build's presenter.
    AdSystem& network() { return network_; }
    const AdSystem& network() const { return network_; }
    const eng::TestGroupService& testGroups() const { return testGroups_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Interstitials that covered the game in this launch, for `state`.
    int interstitialsShown() const { return interstitialsShown_; }

private:
    void OnTestGroupArrived(int group);
    double Now() const;
    nlohmann::json Describe() const;

    VandrelSDKSettings settings_;
    AdSystem network_;
    eng::TestGroupService testGroups_;
    InterstitialPacing pacing_;
    int interstitialsShown_ = 0;
    bool covering_ = false;
};
