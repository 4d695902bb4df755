// A kill keeps only what is on disk. These tests copy the data folder
// between two frames (exactly what a SIGKILL there would leave), restart the
// game on the copy and compare with what the player saw before the kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

struct Progress {
    std::map<int, int> board;  // slot -> level
    json wallet, price, highest, levelIndex;
    bool operator==(const Progress&) const = default;
};

json SettingOr(const json& settings, const char* key) { return settings.contains(key) ? settings[key] : json(); }

Progress Read(HeadlessGame& game) {
    const json s = game.State();
    Progress p;
    for (const json& e : s["board"]) p.board[e["slot"].get<int>()] = e["level"].get<int>();
    p.wallet = SettingOr(s["settings"], "TotalCoinsFloat");
    p.price = SettingOr(s["settings"], "SpawnCost");
    p.highest = SettingOr(s["settings"], "Spinner");
    p.levelIndex = SettingOr(s["settings"], "LevelNoInfinity");
    return p;
}

std::string Describe(const Progress& p) {
    std::string out = "board";
    for (const auto& [slot, level] : p.board) out += " " + std::to_string(slot) + ":" + std::to_string(level);
    return out + " wallet " + p.wallet.dump() + " price " + p.price.dump() + " Spinner " + p.highest.dump();
}

// Plays `actions`, takes what a kill right after them would leave, and
// returns the progress seen before the kill and after a restart on it.
std::pair<Progress, Progress> KillAfter(const std::string& actions) {
    TempDir live("live"), killed("killed");
    Progress before;
    {
        HeadlessGame game(live.path());
        EXPECT_TRUE(game.Run(actions));
        before = Read(game);
        fs::copy(live.path(), killed.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    HeadlessGame again(killed.path());
    EXPECT_TRUE(again.Run("wait 2"));
    return {before, Read(again)};
}

TEST(KillRecovery, APurchaseSurvivesAKillRightAfterIt) {
    const auto [before, after] = KillAfter("wait 2\ntap Spawn\ntap Spawn\ntap Spawn");
    ASSERT_EQ(before.board.size(), 3u);
    EXPECT_EQ(after, before) << "before: " << Describe(before) << "\nafter:  " << Describe(after);
}

TEST(KillRecovery, AMergeToANewLevelSurvivesAKillWithItsHighestLevel) {
    const auto [before, after] = KillAfter("wait 2\ntap Spawn\ntap Spawn\ndrag 0 1");
    ASSERT_EQ(before.board, (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(after, before) << "before: " << Describe(before) << "\nafter:  " << Describe(after);
}

// A fight is the action its tap started: its hits pay coins in memory and
// reach the disk with its end, so a kill mid-fight comes back to the fight's
// start (no hit paid twice by replaying it), and one after the end keeps all.
TEST(KillRecovery, AKillMidFightLosesTheFightWholeAndOneAfterItsEndKeepsItsHits) {
    const std::string fight = "wait 2\ntap Spawn\ntap Spawn\ndrag 0 1\nwait 1\ntap BladesPannelCloseButton\ntap fightButton";
    const auto [atStart, restartedAtStart] = KillAfter(fight);
    EXPECT_EQ(restartedAtStart, atStart) << Describe(atStart) << "\n" << Describe(restartedAtStart);
    const auto [midFight, restartedMidFight] = KillAfter(fight + "\nwait 2");
    ASSERT_GT(midFight.wallet.get<float>(), atStart.wallet.get<float>()) << "no hit paid in 2 s of fight";
    EXPECT_EQ(restartedMidFight, atStart) << Describe(midFight) << "\n" << Describe(restartedMidFight);
    const auto [afterEnd, restartedAfterEnd] = KillAfter(fight + "\nwait 40");
    EXPECT_GT(afterEnd.wallet.get<float>(), atStart.wallet.get<float>());
    EXPECT_EQ(restartedAfterEnd, afterEnd) << Describe(afterEnd) << "\n" << Describe(restartedAfterEnd);
}

}  // namespace

namespace {

TEST(HostileDataFolder, FoldersWhereFilesShouldBeGiveAMessageAndAFreshStart) {
    TempDir dir("folders");
    fs::create_directories(dir / "settings.store" / "x");
    fs::create_directories(dir / "testgroup.json" / "y");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    EXPECT_TRUE(eng::Log::Contains("store file '" + (dir / "settings.store").string() + "' is not a file"));
    EXPECT_TRUE(eng::Log::Contains("test group file"));
    EXPECT_EQ(Read(game).wallet, 75);
}

TEST(HostileDataFolder, AStoreCutOffMidFileKeepsTheWalletAndTheBoardOfTheCommitBefore) {
    TempDir dir("cut");
    {
        HeadlessGame game(dir.path());
        ASSERT_TRUE(game.Run("wait 2\ntap Spawn\ntap Spawn\ntap Spawn\nquit"));
    }
    // Cut inside the first board entry: the board and the wallet ("Top...",
    // "TotalCoinsFloat" sort last) are gone from the main file.
    const fs::path file = dir / "settings.store";
    const std::string text = eng::ReadFile(file).value_or("");
    const size_t board = text.find("\ni Top");
    ASSERT_NE(board, std::string::npos) << text;
    fs::resize_file(file, board + 4);
    HeadlessGame again(dir.path());
    ASSERT_TRUE(again.Run("wait 2"));
    const Progress p = Read(again);
    // 75 coins, spinners at 15, 22 and 33: either the last purchase or the one before.
    const bool third = p.board.size() == 3 && p.wallet == 5 && p.price == 49;
    const bool second = p.board.size() == 2 && p.wallet == 38 && p.price == 33;
    EXPECT_TRUE(third || second) << Describe(p);
    EXPECT_TRUE(eng::Log::Contains("last-good"));
}

}  // namespace
