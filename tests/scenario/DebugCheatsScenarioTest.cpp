#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

// The debug panel's cheats, driven as a developer would: through `debug`
// commands of the real game, which go through the game's own operations.
namespace {

std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        if (out[start] == '{') lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
    return lines;
}

bool Has(const nlohmann::json& list, const std::string& name) {
    for (const auto& n : list)
        if (n == name) return true;
    return false;
}

TEST(DebugCheats, ASpawnedSpinnerWinsAFightEndedByTheWinCheat) {
    TempDir dir("cheats");
    GameProcess run = GameProcess::Run(
        "--headless --debug --data-dir " + dir.path().string(),
        "clock set 2024-01-01T00:00:00Z\nwait 2\n"
        "set int MissionFirstTime 1\nload 1\nwait 1\n"  // a player past the first merge: the fight button shows
        "debug spawn 4\nstep 2\nstate\n"
        "debug win\n"  // refused: no fight yet
        "tap fightButton\nstep 30\ndebug win\nwait 3\nstate\n"
        "debug\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out << run.err;
    // The spawn operation put a level-4 spinner on the first free slot and saved the board.
    EXPECT_EQ(lines[0]["board"][0]["level"], 4);
    EXPECT_EQ(lines[0]["board"][0]["slot"], 0);
    EXPECT_NE(lines[0]["settings"].dump().find("Spinner"), std::string::npos);
    EXPECT_NE(run.out.find("error: debug win needs a running fight"), std::string::npos) << run.out;
    EXPECT_EQ(run.exitCode, 1);  // that refusal counts as a failed command
    // The level flow won the fight: the win panel, the next level stored.
    EXPECT_TRUE(Has(lines[1]["screens"], "WinPanel")) << lines[1]["screens"];
    EXPECT_EQ(lines[1]["settings"]["LevelNoInfinity"], 1);
    EXPECT_EQ(lines[2]["level"], 2);
    EXPECT_TRUE(lines[2]["commitsThisLevel"].is_number());
}

TEST(DebugCheats, WalletCheatsGoThroughTheWalletsRangesAndTheLiveCoinText) {
    TempDir dir("wallet");
    GameProcess run = GameProcess::Run("--headless --debug --data-dir " + dir.path().string(),
                                       "wait 2\ndebug coins 925\ndebug gems 2000000000\ndebug scrap 0\n"
                                       "debug level 0\nstep 1\nstate\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    const auto& s = lines[0];
    EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 1000.0);  // 75 to start with
    EXPECT_EQ(s["texts"]["coinText"], "1M");  // the live wallet, not only the store
    // Out of range: refused, nothing changed.
    EXPECT_FALSE(s["settings"].contains("GauntletTotalGems"));
    EXPECT_NE(run.out.find("error: debug scrap needs a whole number from 1"), std::string::npos);
    EXPECT_NE(run.out.find("error: debug level needs a whole number from 1"), std::string::npos);
}

TEST(DebugCheats, AreRefusedWithoutTheDebugFlagInAnOptimisedBuild) {
#ifdef NDEBUG
    TempDir dir("nodebug");
    GameProcess run = GameProcess::Run("--headless --data-dir " + dir.path().string(), "wait 1\ndebug coins 5\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("error: debug commands need --debug"), std::string::npos) << run.out;
#else
    GTEST_SKIP() << "a build with assertions on always has the debug tools";
#endif
}

}  // namespace
