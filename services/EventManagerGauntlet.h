#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "services/AdResultSubscription.h"
#include "services/VandrelAdError.h"
#include "services/VandrelAdSuccess.h"

// Analytics reporter of the gauntlet mode and its adverts. Survives scene
// loads; listens to the publisher services' advert notifications from its
// creation on.
class EventManagerGauntlet : public CustomSingleton<EventManagerGauntlet> {
public:
    void Awake() override;
    void OnDestroy() override;

    // Interstitials.
    void ISRequestedEndOfWave();
    void ISSucceedEndOfWave();
    void ISFailedEndOfWave(const std::string& error);
    void ISRequestedIdleAd();
    void ISSucceedIdleAd();
    void ISFailedIdleAd(const std::string& error);

    // Rewarded videos. currency: "coin" (wave-won panel) or "diamond" (run end).
    void RVRequestedMultiplier(const std::string& currency);
    void RVRSucceedMultiplier(const std::string& currency);
    void RVRFailedMultiplier(const std::string& currency, const std::string& errorMessage);
    void RVRequestedSpawn();
    void RVRSucceedSpawn();
    void RVRFailedSpawn(const std::string& errorMessage);
    void RVRequestedRevive();
    void RVRSucceedRevive();
    void RVRFailedRevive(const std::string& errorMessage);
    void RVRequestedReroll();
    void RVRSucceedReroll();
    void RVRFailedReroll(const std::string& errorMessage);
    void RVRequestedFreePowerUp(const std::string& powerUpName, int powerUpLevel);
    void RVRSucceedFreePowerUp(const std::string& powerUpName, int powerUpLevel);
    // Reports the level-up canvas's current free offer.
    void RVRFailedFreePowerUp(const std::string& errorMessage);
    void RVRRequestedFreeAbilityPoints();
    void RVRSucceedFreeAbilityPoints();
    void RVRFailedFreeAbilityPoints(const std::string& errorMessage);

private:
    void OnInterstitialFailed(const VandrelAdError& error);
    void OnInterstitialSucceed(const VandrelAdSuccess& success);
    void OnRewardedFailed(const VandrelAdError& error);

    AdResultSubscription adResults_;
};
