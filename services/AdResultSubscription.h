#pragma once
#include <functional>

#include "services/VandrelAdError.h"
#include "services/VandrelAdSuccess.h"

// A reporter's hold on the publisher's advert results (failed and shown
// interstitials, failed rewarded videos): added in its Awake, removed in its
// OnDestroy.
class AdResultSubscription {
public:
    struct Handlers {
        std::function<void(const VandrelAdError&)> interstitialFailed;
        std::function<void(const VandrelAdSuccess&)> interstitialSucceed;
        std::function<void(const VandrelAdError&)> rewardedFailed;
    };
    void Add(Handlers handlers);
    void Remove();

private:
    int interstitialFailed_ = 0, interstitialSucceed_ = 0, rewardedFailed_ = 0;
};
