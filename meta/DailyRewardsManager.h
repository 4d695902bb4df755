#pragma once
#include <string>

#include "foundation/CustomSingleton.h"

// The daily reward: a day of the cycle is due more than 24 hours after the
// last claim. Survives scene loads; shows its days in the main scene's
// DailyRewardPanel. The day counter and the claim time are stored together,
// at the claim, so quitting with the panel open offers the same day again.
class DailyRewardsManager : public CustomSingleton<DailyRewardsManager> {
public:
    static constexpr const char* ConsucativeDaysKey = "PlayerActivity_ConsucativeDays";
    static constexpr const char* LastClaimKey = "PlayerActivity_LastDailyRewardClaim";
    static constexpr double kDaySeconds = 24 * 3600.0;

    int currentItem = -1;               // the day being offered; -1 when none
    double currentTimeDifference = 0;   // seconds since the last claim, never below 0

    // The day when a reward is due, else -1.
    int CheckForAvaliableRewards();
    // Opens the panel when a reward is due and returns true; otherwise
    // returns false and leaves the level-start steps to the caller, so they
    // run exactly once either way.
    bool SetupPanel();
    bool EnablePanel() { return SetupPanel(); }
    void ClaimButtonPressed();
    // Closing: hides the panel and runs the level-start steps.
    void ReturnButtonPressed();
    // Seconds until the next reward (0 when due), at most 24 hours.
    double SecondsUntilNext();
    std::string LastClaimText() const;

    static int GetConsucativeDaysPref();
    static void IncreaseConsucativeDaysPref();
    static void ResetConsucativeDaysPref();
    // Stores a claim seven days ago: a reward is due.
    void DailyRewardCheat();

private:
    void Claim(int day);
    bool claimed_ = false;
};
