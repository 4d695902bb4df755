#pragma once
#include <functional>
#include <optional>
#include <string>

// The advert's five reactions handed to the controller at every show.
struct AppOpenAdCallBacks {
    std::function<void()> onShowSuccess, onShowFail, onDismiss, onImpression, onPaidEvent;
};

// Holds the one loaded app-open advert, loads a new one and shows it through
// the publisher's advert network. Times are the device's UTC clock, seconds.
class AppOpenAdRequestController {
public:
    static constexpr double AD_EXPIRATION_MAX_TIME_IN_HOURS = 4.0;
    // The ad network's published test unit for app-open adverts.
    static constexpr const char* AD_UNIT_TEST_ID = "ca-app-pub-3940256099942544/9257395921";

    static AppOpenAdRequestController& Instance();

    void InitUnitId(const std::string& id) { unitId_ = id; }
    const std::string& UnitId() const { return unitId_; }

    // Exactly one of the two runs when the load ends (either may be empty).
    void LoadAd(std::function<void()> onSuccess, std::function<void()> onFail);
    // True when the show was started.
    bool TryShowAd(const AppOpenAdCallBacks& callBacks);
    bool IsShowingAd() const { return isShowingAd; }
    bool HasAd() const { return hasAd_; }
    // A launch starts with nothing loaded (tests start several launches).
    void Reset();

    void HandleAdDidPresentFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const std::string& message);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(long long valueMicros, const std::string& currency);

    bool isShowingAd = false;

private:
    static double Now();
    static void LogError(const std::string& text);
    void Run(std::function<void()> AppOpenAdCallBacks::*which) const;

    bool hasAd_ = false;
    double loadTime_ = 0;
    std::optional<AppOpenAdCallBacks> adCallBacks_;
    std::string unitId_;
};
