// Rewarded purchases on the main board under per-network advert scripts, as
// the headless driver sets them: a video pays only when the network that
// showed it counts it as watched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

TEST(AdvertNetworksScenario, RewardedPurchasePaysByTheShowingNetworksRule) {
    struct Case {
        const char* script;
        bool pays;
    };
    const std::vector<Case> cases{
        // Closed before its reward on the fallback network: nothing.
        {"ad network fallback rewarded noreward\nad network second rewarded success", false},
        // The fallback network has none: the second one's, closed early, pays.
        {"ad network fallback rewarded unavailable\nad network second rewarded noreward", true},
        // A fallback failure to show moves on to the second network.
        {"ad network fallback rewarded fail\nad network second rewarded success", true},
        {"ad rewarded fail", false},
        {"ad network fallback rewarded expire\nad network second rewarded expire", false},
        {"ad rewarded success", true},
    };
    TempDir dir("networks");
    HeadlessGame game(dir.path(), 1, 1);
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run(std::string(kDailyRewardClaimedNow) +
                         "set int MissionFirstTime 1\nset float TotalCoinsFloat 2\nload 1\nstep 3"));
    size_t spinners = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(game.Run(std::string(c.script) + "\ntap SpawnRV\nwait 3"));
        spinners += c.pays ? 1 : 0;
        const json s = game.State();
        EXPECT_EQ(s["board"].size(), spinners);
        EXPECT_FALSE(s["publisher"]["requestOpen"]);
        EXPECT_EQ(s["timeScale"], 1.0);
    }
    // Words the driver does not know are refused, naming the grammar.
    EXPECT_FALSE(game.Run("ad network third rewarded success"));
    EXPECT_FALSE(game.Run("ad network second video success"));
    EXPECT_FALSE(game.Run("ad network second banner"));
    EXPECT_TRUE(game.Run("ad network second appopen fail\nad banner unavailable"));
}
