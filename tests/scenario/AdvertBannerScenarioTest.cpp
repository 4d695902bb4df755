// The bottom banner as a player meets it, driven headless: it shows from the
// fallback network, falls back to the second one, and while either shows the
// board and its buttons sit above the strip it covers, in both modes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// The reference-pixel height of the point `where WHAT` reports
// ("where WHAT X Y").
float WhereY(HeadlessGame& game, const std::string& what) {
    game.TakeOutput();
    EXPECT_TRUE(game.Run("where " + what));
    std::istringstream line(game.TakeOutput());
    std::string last;
    for (std::string part; line >> part;) last = part;
    return last.empty() ? -1.0f : std::stof(last);
}

json Banner(HeadlessGame& game) { return game.State()["publisher"]["banner"]; }

struct Layout {
    float button, slot;
};

Layout Measure(HeadlessGame& game, const std::string& button) { return {WhereY(game, button), WhereY(game, "slot 0")}; }

// Hides every banner, measures, then lets the fallback banner back.
void ExpectRoomMadeForTheBanner(HeadlessGame& game, const std::string& button, float buttonShift) {
    EXPECT_EQ(Banner(game), (json{{"shown", true}, {"network", "fallback"}, {"height", 60.0}}));
    const Layout with = Measure(game, button);
    ASSERT_TRUE(game.Run("ad network fallback banner unavailable\nad network second banner unavailable\nstep 2"));
    EXPECT_EQ(Banner(game)["shown"], false);
    const Layout without = Measure(game, button);
    EXPECT_NEAR(without.button - with.button, buttonShift, 1.0f) << "the buttons sit above the strip";
    EXPECT_GT(without.slot - with.slot, 10.0f) << "the board moved up";
    EXPECT_LT(with.slot, 900.0f);
    ASSERT_TRUE(game.Run("ad network second banner success\nstep 2"));
    EXPECT_EQ(Banner(game)["network"], "second") << "the second network stands in";
    EXPECT_NEAR(Measure(game, button).button, with.button, 0.5f) << "its strip is kept free too";
    ASSERT_TRUE(game.Run("ad network fallback banner success\nstep 2"));
    EXPECT_EQ(Banner(game)["network"], "fallback");
}

}  // namespace

TEST(AdvertBannerScenario, BoardAndButtonsMakeRoomForTheBannerInBothModes) {
    TempDir dir("banner");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run(std::string(kDailyRewardClaimedNow) + "set int MissionFirstTime 1\nload 1\nstep 3"));
    {
        SCOPED_TRACE("main mode");
        ExpectRoomMadeForTheBanner(game, "Spawn", 60.0f);  // anchored to the bottom edge
    }
    ASSERT_TRUE(game.Run("load 2\nstep 5\ntap normalModeButton\nstep 30"));
    {
        SCOPED_TRACE("gauntlet");
        ExpectRoomMadeForTheBanner(game, "fightButton", 0.92f * 60.0f);  // at 92% of the screen's height
    }
}
