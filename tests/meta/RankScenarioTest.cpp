/*
 * Covers the rank panel at three levels: the rank arithmetic alone, the panel in a running
 * headless game, and the loading of its content file. Opening the panel moves the player up and
 * stores the new rank, so the scenario reads both the saved setting and the texts on screen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/RankCatalog.h"
#include "meta/RankSystem.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

// With 10 rows the climb is 2 x 10 - 6 = 14, so 16512 becomes 16498; with 3 rows it is 0. From
// rank 5 the result would be -9 and is held at 1.
TEST(Rank, EachShowingClimbsTwoNMinusSixAndNeverPassesTheTop) {
    EXPECT_EQ(RankSystem::RankAfterShowing(16512, 10), 16498);
    EXPECT_EQ(RankSystem::RankAfterShowing(16512, 3), 16512);
    EXPECT_EQ(RankSystem::RankAfterShowing(5, 10), 1);
    EXPECT_EQ(RankSystem::FirstRowRank(16498), 16496);
    EXPECT_EQ(RankSystem::FirstRowRank(1), 1);
}

TEST(RankScenario, TheFirstShowingListsTheRowsAroundThePlayerAndStoresTheNewRank) {
    TempDir dir("rank");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("tap RankButton\nwait 3"));
    json state = game.State();
    ASSERT_TRUE(Contains(state["screens"], "RankPanel"));
    EXPECT_EQ(state["settings"].value("_RankScore", 0), 16498);
    EXPECT_EQ(state["texts"].value("rankRow0Rank", ""), "#16496");
    EXPECT_EQ(state["texts"].value("rankPlayerRank", ""), "#16498");  // counted down from #16512
    EXPECT_EQ(state["texts"].value("rankPlayerName", ""), "YOU");
    // Rows are two ranks apart: 16496 + 2 x 9 = 16514.
    EXPECT_EQ(state["texts"].value("rankRow9Rank", ""), "#16514");
    // Near the top the rank stops at 1.
    ASSERT_TRUE(game.Run("tap RankCloseButton\nset int _RankScore 4\ntap RankButton\nwait 3"));
    state = game.State();
    // 4 - 14 is below the top, so 1 is stored.
    EXPECT_EQ(state["settings"].value("_RankScore", 0), 1);
    EXPECT_EQ(state["texts"].value("rankPlayerRank", ""), "#1");
    EXPECT_EQ(state["texts"].value("rankRow1Rank", ""), "#3");
}

TEST(RankContent, MoreRowsThanNicknamesAreRefused) {
    TempDir dir("rank_content");
    json authored = json::parse(std::ifstream(std::string(SPINNERS_CONTENT_DIR) + "/rank.json"));
    // The rest of the file stays as shipped, so the row count is the only cause for refusal.
    authored["rows"] = authored["nicknames"].size() + 1;
    std::ofstream(dir / "rank.json") << authored.dump();
    RankCatalog c;
    std::string error;
    EXPECT_FALSE(RankCatalog::Load(dir / "rank.json", c, error));
    EXPECT_NE(error.find("rows"), std::string::npos) << error;
}
