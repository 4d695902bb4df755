/*
 * Checks the arithmetic of spawn prices and the text form of saved board slots through static
 * functions alone. The inputs are literals and no scene is loaded, so the cases share no state and
 * may run in any order.
 */
#include <gtest/gtest.h>

#include "foundation/settings/CheckedSettings.h"
#include "main_mode/GameManager.h"
#include "main_mode/SpinnerManager.h"

TEST(BoardRules, PriceRisesByHalfRoundedDown) {
    // 15 -> 22 -> 33 -> 49 -> 73 -> 109 ...
    const std::vector<int> ladder = {15, 22, 33, 49, 73, 109, 163, 244};
    for (size_t i = 0; i + 1 < ladder.size(); ++i) EXPECT_EQ(GameManager::NextSpawnCost(ladder[i]), ladder[i + 1]);
    // Half of 1 rounds down to 0, so a price of 1 stays at 1 for good.
    EXPECT_EQ(GameManager::NextSpawnCost(1), 1);
    // The rise stops at the highest price the stored price may hold.
    constexpr int kCeiling = CheckedSettings::kMaxSpawnCost;
    // Adding 333,333,333 to 666,666,666 still fits, while 700,000,000 would reach 1,050,000,000
    // and is held at the ceiling.
    EXPECT_EQ(GameManager::NextSpawnCost(666'666'666), 999'999'999);
    EXPECT_EQ(GameManager::NextSpawnCost(700'000'000), kCeiling);
    EXPECT_EQ(GameManager::NextSpawnCost(kCeiling), kCeiling);
    EXPECT_EQ(GameManager::FirstSpawnCost(0), 15);
    // Both first prices fit 15 * (n + 1).
    EXPECT_EQ(GameManager::FirstSpawnCost(4), 75);
}

TEST(BoardRules, SavedEntriesNameTheirSlotAfterTheFirstUnderscore) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"Top1_7", 7},     {"Top3_11", 11}, {"Top1_0", 0},   {"a_4_x", 4},   {"Top1_", -1},
        {"Top1_x", -1},    {"Top1", -1},    {"Top1_-2", -1}, {"Top1_ 3", -1}, {"Top1_99999999999", -1},
        {"Top1_3.5", -1},  {"", -1},
    };
    // A result of -1 means the entry names no slot.
    for (const auto& [entry, slot] : cases) EXPECT_EQ(SpinnerManager::SavedSlotIndex(entry), slot) << entry;
}

TEST(BoardRules, BoardNamesKeepTheBaseBeforeTheFirstUnderscore) {
    EXPECT_EQ(SpinnerManager::BoardName("Top1", "3"), "Top1_3");
    EXPECT_EQ(SpinnerManager::BoardName("Top1_3", "10"), "Top1_10");
    EXPECT_EQ(SpinnerManager::BoardName("Top7_1_2", "0"), "Top7_0");
}
