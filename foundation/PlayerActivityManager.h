#pragma once
#include <chrono>
#include <string>

#include "foundation/CustomSingleton.h"
#include "platform/device/Device.h"

// Records when the player starts the app and claims the daily reward, in the
// device culture's default date-time text.
class PlayerActivityManager : public CustomSingleton<PlayerActivityManager> {
public:
    static constexpr const char* LastLoginKey = "PlayerActivity_LastLogin";
    static constexpr const char* LastDailyRewardClaim = "PlayerActivity_LastDailyRewardClaim";

    void Start() override { PlayerLoggedIn(); }

    void PlayerLoggedIn();
    void SetLastDailyRewardClaim(const eng::DateTime& time);
    // The stored last login; an empty or unreadable text yields now.
    eng::DateTime GetLastLoginTimestamp() const;
    // end - start, in seconds.
    static double GetTimeDifference(const eng::DateTime& start, const eng::DateTime& end);
};
