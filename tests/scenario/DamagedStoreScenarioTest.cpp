#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

// Stored values that no build of the game writes, as an edited or damaged
// store holds them: each is read as a playable value with one log line, and
// the level starts, buys, fights and ends without a hang or an overflow (the
// sanitizer run checks the latter).

namespace {

bool Contains(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

json Settings(HeadlessGame& game) { return game.State()["settings"]; }
float Wallet(HeadlessGame& game) { return Settings(game).value("TotalCoinsFloat", -1.0f); }

// Buys and merges as far as wallet and price allow, fights, and leaves the
// level by its panel.
void PlayALevel(HeadlessGame& game) {
    game.Run("step 300\ntap Spawn\ntap Spawn\ndrag 0 1\nstep 5");  // announcements close by themselves
    if (Contains(game.State()["buttons"], "BladesPannelCloseButton")) game.Run("tap BladesPannelCloseButton\nstep 5");
    ASSERT_TRUE(game.Run("tap fightButton"));
    for (int frame = 0; frame < 120 * 60; frame += 30) {
        const json buttons = game.State()["buttons"];
        if (Contains(buttons, "noThanksButton")) break;
        // A win past a skill's level offers the skill before the win panel.
        if (Contains(buttons, "okButton")) game.Run("tap okButton");
        game.Run("step 30");
    }
    ASSERT_TRUE(game.Run("tap noThanksButton\nstep 5"));
    EXPECT_EQ(game.State()["scene"], 1);
}

struct Damage {
    const char* name;
    const char* setup;  // driver lines, before the main scene loads again
    std::function<void(HeadlessGame&)> store;  // what the driver cannot write
    const char* logged;  // the key and the damaged value, as the log line names them
    std::function<void(HeadlessGame&)> check;  // after the level started
};

const Damage kDamages[] = {
    // Each level start ran the restore loop up to the count: 100 million
    // entries cost seconds, the largest int never ended (its counter wraps).
    {"HugeBoardCount", "set text Top2_1 Top1_3\nset int Top2_Spinner 2147483647\n", nullptr, "Top2_Spinner = 2147483647",
     [](HeadlessGame& game) {
         const json board = game.State()["board"];
         ASSERT_EQ(board.size(), 1u);
         EXPECT_EQ(board[0]["slot"], 3);
         EXPECT_EQ(board[0]["level"], 2);
     }},
    // A negative price made buying add coins.
    {"NegativePrice", "set int SpawnCost -100\nset float TotalCoinsFloat 75\n", nullptr, "SpawnCost = -100",
     [](HeadlessGame& game) {
         ASSERT_TRUE(game.Run("tap Spawn"));
         EXPECT_LT(Wallet(game), 75.0f);
         EXPECT_GE(Settings(game)["SpawnCost"].get<int>(), 1);
     }},
    // NaN compares false with everything: the wallet never bought again and
    // every gain kept it NaN.
    {"NaNWallet", "",
     [](HeadlessGame& game) { game.app().store().SetFloat("TotalCoinsFloat", std::numeric_limits<float>::quiet_NaN()); },
     "TotalCoinsFloat = nan",
     [](HeadlessGame& game) {
         EXPECT_EQ(game.State()["texts"]["coinText"], "75K");  // the default wallet
         ASSERT_TRUE(game.Run("tap Spawn"));
         EXPECT_EQ(Wallet(game), 75.0f - 15.0f);
     }},
    // A negative level index priced spinners at 15 x index + 15 <= 0.
    {"NegativeLevel", "set int LevelNoInfinity -5\ndelete SpawnCostFirst\nset float TotalCoinsFloat 75\n", nullptr, "LevelNoInfinity = -5",
     [](HeadlessGame& game) {
         EXPECT_EQ(game.State()["texts"]["levelText"], "LEVEL 1");
         EXPECT_EQ(Settings(game)["SpawnCost"], 15);
         const float before = Wallet(game);
         ASSERT_TRUE(game.Run("tap Spawn"));
         EXPECT_EQ(Wallet(game), before - 15.0f);
     }},
    // The smallest int: every "index + 1", "index - step" overflowed.
    {"SmallestLevel", "set int LevelNoInfinity -2147483648\n", nullptr, "LevelNoInfinity = -2147483648",
     [](HeadlessGame& game) { EXPECT_EQ(game.State()["texts"]["levelText"], "LEVEL 1"); }},
    {"LargestLevel", "set int LevelNoInfinity 2147483647\n", nullptr, "LevelNoInfinity = 2147483647",
     [](HeadlessGame& game) { EXPECT_EQ(game.State()["texts"]["levelText"], "LEVEL 1000001"); }},
    // A spawn level past the last template dropped the whole saved board.
    {"SpawnLevelPastTheTemplates", "set text Top3_1 Top1_2\nset int Top3_Spinner 1\nset int SpawnBlade 50\n", nullptr,
     "SpawnBlade = 50",
     [](HeadlessGame& game) {
         const json board = game.State()["board"];
         ASSERT_EQ(board.size(), 1u);
         EXPECT_EQ(board[0]["level"], 3);
     }},
    {"LargestSpawnLevel", "set int SpawnBlade 2147483647\n", nullptr, "SpawnBlade = 2147483647", nullptr},
    {"NegativeSpawnLevel", "set int SpawnBlade -2147483648\n", nullptr, "SpawnBlade = -2147483648", nullptr},
    {"LargestPrice", "set int SpawnCost 2147483647\n", nullptr, "SpawnCost = 2147483647", nullptr},
    {"SmallestPrice", "set int SpawnCost -2147483648\n", nullptr, "SpawnCost = -2147483648", nullptr},
    {"LargestHighestSpinner", "set int Spinner 2147483647\n", nullptr, "Spinner = 2147483647", nullptr},
    {"LargestLossStreak", "set int ConsecutiveLose 2147483647\n", nullptr, "ConsecutiveLose = 2147483647", nullptr},
    {"SmallestLossStreak", "set int ConsecutiveLose -2147483648\n", nullptr, "ConsecutiveLose = -2147483648", nullptr},
    {"RingPositionOutside", "set int CurrentProgressLevel -2147483648\n", nullptr, "CurrentProgressLevel = -2147483648", nullptr},
    {"LargestScrap", "set int TotalScraps 2147483647\n", nullptr, "TotalScraps = 2147483647", nullptr},
    {"LargestGems", "set int GauntletTotalGems 2147483647\n", nullptr, "GauntletTotalGems = 2147483647", nullptr},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedStore : public testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(DamagedStore, ReadsAPlayableValueLogsItOnceAndPlaysALevel) {
    const Damage& d = GetParam();
    TempDir dir(std::string("damaged_") + d.name);
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    // A daily reward claimed just now: no daily panel over the board.
    ASSERT_TRUE(game.Run(std::string(kDailyRewardClaimedNow) + "set int MissionFirstTime 1\n" + d.setup));
    if (d.store) d.store(game);
    ASSERT_TRUE(game.Run("load 1\nstep 3"));
    EXPECT_EQ(game.State()["scene"], 1);
    if (d.check) d.check(game);
    game.Run("tap Spawn\ntap Spawn");  // buying at the damaged price, where it can
    ASSERT_TRUE(game.Run("set float TotalCoinsFloat 100\nload 1\nstep 3"));
    PlayALevel(game);
    const std::string line = std::string("Stored value out of range: ") + d.logged + " ";
    EXPECT_EQ(eng::Log::Count(line), 1) << "one line for " << d.logged;
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedStore, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });
