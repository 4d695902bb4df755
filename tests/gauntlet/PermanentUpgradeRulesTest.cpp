// Prices of the permanent upgrades, and the cast lesson's charge rate.
#include <gtest/gtest.h>

#include "gauntlet/NewAbilityCollectionGauntlet.h"

using Screen = NewAbilityCollectionGauntlet;

TEST(PermanentUpgradePrices, AbilityLevelsAndSpawnUpgradesFollowTheRoundedPowers) {
    EXPECT_EQ(Screen::AbilityPrice(100, 1.5f, 1), 100);
    EXPECT_EQ(Screen::AbilityPrice(100, 1.5f, 2), 150);
    EXPECT_EQ(Screen::AbilityPrice(100, 1.5f, 3), 230);  // 22.5 rounds away from zero
    EXPECT_EQ(Screen::AbilityPrice(100, 1.5f, 10), Screen::AbilityPrice(100, 1.5f, 12));  // the exponent stops at 9
    EXPECT_EQ(Screen::AbilityPrice(100, 1.5f, 0), 100);
    EXPECT_EQ(Screen::SpawnPrice(100, 1.5f, 0, 20), 200);
    EXPECT_EQ(Screen::SpawnPrice(100, 1.5f, 1, 20), 300);
    EXPECT_EQ(Screen::SpawnPrice(100, 1.5f, 50, 3), Screen::SpawnPrice(100, 1.5f, 2, 3));
}
