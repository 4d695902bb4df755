/*
 * Tests the upgrade steps that run when the game starts on data from an earlier install. Each test
 * puts old values into the store, runs a step and reads the result, often running it again to show
 * that a later start changes nothing. The last two tests work on a saved run file in a temporary
 * folder and watch whether the reset callback is called.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/Migrations.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"
#include "StoreFixture.h"

namespace {

using MigrationsTest = StoreFixture;

TEST_F(MigrationsTest, NewInstallStartsWithSeventyFiveCoins) {
    Migrations::MainModeTransformIntCoinValuesToFloat();
    // The fallback of -1 would show up if the key were absent, so this proves that the step wrote
    // the value and did not leave it to the default.
    EXPECT_EQ(store.GetFloat("TotalCoinsFloat", -1), 75.0f);
    EXPECT_EQ(store.GetFloat("TempCoinsFloat", -1), 0.0f);
}

TEST_F(MigrationsTest, IntegerWalletIsCarriedOverExactlyOnce) {
    // Both amounts are below 2 to the power 24 (16777216), so a float holds them exactly and
    // equality can be tested.
    store.SetInt("TotalCoins", 1234567);
    store.SetInt("TempCoins", 4321);
    Migrations::MainModeTransformIntCoinValuesToFloat();
    EXPECT_EQ(GameSettings::TotalCoinsFloat.Get(), 1234567.0f);
    EXPECT_EQ(GameSettings::TempCoinsFloat.Get(), 4321.0f);

    // Spending after the conversion must survive the next start's check.
    GameSettings::TotalCoinsFloat.Set(100.0f);
    // Copying the integer wallet again here would replace the 100 with the old amount.
    Migrations::MainModeTransformIntCoinValuesToFloat();
    EXPECT_EQ(GameSettings::TotalCoinsFloat.Get(), 100.0f);
    EXPECT_EQ(GameSettings::TempCoinsFloat.Get(), 4321.0f);
}

TEST_F(MigrationsTest, BaseVersionFollowsTheAppUntilTheFirstWin) {
    Migrations::MainModeCheckIfGameIsUpdated("2.0");
    Migrations::MainModeCheckIfGameIsUpdated("2.1");
    EXPECT_EQ(GameSettings::BaseAppVersion.Get(), "2.1");

    // One level is now recorded as won, which freezes the base version: 2.1 stays although the app
    // reports 2.2.
    GameSettings::LevelNoInfinity.Set(1);
    Migrations::MainModeCheckIfGameIsUpdated("2.2");
    EXPECT_EQ(GameSettings::BaseAppVersion.Get(), "2.1");
}

TEST_F(MigrationsTest, PlayerWithOlderProgressGetsVersionOnePointZero) {
    store.SetInt("LevelNoInfinity", 12);
    Migrations::MainModeCheckIfGameIsUpdated("3.0");
    // Needed because "1.0" is also the default of this setting. Only the key's presence shows that
    // the step stored it.
    EXPECT_TRUE(store.HasKey("BaseAppVersion"));
    EXPECT_EQ(store.GetString("BaseAppVersion"), "1.0");
}

TEST_F(MigrationsTest, SkillStartLevelIsFixedAtTheFirstCheck) {
    store.SetInt("LevelNoInfinity", 7);
    Migrations::CheckSkillExperimentStartLevel();
    store.SetInt("LevelNoInfinity", 9);
    // The level has moved from 7 to 9, but the first recorded value must stay.
    Migrations::CheckSkillExperimentStartLevel();
    EXPECT_EQ(GameSettings::SkillExperimentStartLevel.Get(), 7);
}

TEST_F(MigrationsTest, RunFileOfVersionFourPointSixForcesAHardReset) {
    TempDir dir("mig");
    const auto file = dir / "SpinnerSave.json";
    struct Case {
        const char* content;  // nullptr = no file
        bool resets;
    };
    // Only the text "4.6" triggers the reset. The number 4.6, a missing version, broken JSON and a
    // file that is not an object all leave the data alone.
    const Case cases[] = {
        {nullptr, false},
        {R"({"version":"4.6","wave":3})", true},
        {R"({"version":"4.7"})", false},
        {R"({"version":4.6})", false},
        {R"({"wave":3})", false},
        {"{not json", false},
        {"[1,2]", false},
    };
    for (const Case& c : cases) {
        // Clears the previous case's file, so that the null case really runs without one. Removing
        // a file that does not exist is no error.
        std::filesystem::remove(file);
        if (c.content) std::ofstream(file) << c.content;
        // Set again for every case, because a reset deletes it. Its absence afterwards is the sign
        // that stored settings were wiped.
        store.SetString("InstallDateTime", "2024-01-01 00:00:00");
        int resets = 0;
        Migrations::SurvivorModeCheckIfGameIsUpdated(file, [&] { ++resets; });
        const char* label = c.content ? c.content : "(no file)";
        EXPECT_EQ(resets, c.resets ? 1 : 0) << label;
        EXPECT_EQ(store.HasKey("InstallDateTime"), !c.resets) << label;
    }
}

TEST_F(MigrationsTest, UnreadableRunFileIsLogged) {
    TempDir dir("mig");
    // The unnamed stream closes at the end of the statement, so the broken text is on disk before
    // the check reads it.
    std::ofstream(dir / "SpinnerSave.json") << "{broken";
    eng::Log::Clear();
    // The callback fails the test if it is ever called: an unreadable file must be logged, not
    // answered with a reset.
    Migrations::SurvivorModeCheckIfGameIsUpdated(dir / "SpinnerSave.json", [] { FAIL(); });
    EXPECT_TRUE(eng::Log::Contains("SpinnerSave.json"));
}

}  // namespace
