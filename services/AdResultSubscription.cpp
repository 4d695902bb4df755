/*
 * Stores the handle of each handler added to the three VandrelSDK signals, so Remove can take out
 * exactly those. A second Add without a Remove overwrites the handles of the first.
 */
#include "services/AdResultSubscription.h"

#include "services/VandrelSDK.h"

void AdResultSubscription::Add(Handlers handlers) {
    interstitialFailed_ = VandrelSDK::OnInterstitialFailed().Add(std::move(handlers.interstitialFailed));
    interstitialSucceed_ = VandrelSDK::OnInterstitialSucceed().Add(std::move(handlers.interstitialSucceed));
    rewardedFailed_ = VandrelSDK::OnRewardedFailed().Add(std::move(handlers.rewardedFailed));
}

void AdResultSubscription::Remove() {
    VandrelSDK::OnInterstitialFailed().Remove(interstitialFailed_);
    VandrelSDK::OnInterstitialSucceed().Remove(interstitialSucceed_);
    VandrelSDK::OnRewardedFailed().Remove(rewardedFailed_);
}
