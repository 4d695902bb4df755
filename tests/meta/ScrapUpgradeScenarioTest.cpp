/*
 * Drives the scrap build view in a headless game and checks what a held button takes from the
 * wallet, what it stores and what it unlocks. Each scenario puts scrap in the settings, reloads
 * the scene so that the view opens, holds or presses the button, then reads the settings back.
 * Progress lives in those settings as a share of the cost, which lets one visit continue another.
 * The last test checks the spending rate and the content loader without a game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/ScrapBuildCatalog.h"
#include "foundation/SoundManager.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// The first build (a level-2 spinner) costs this much in the shipped content.
int FirstCost() { return ScrapBuildCatalog::Shipped().ModelOfLevel(2).scrapCost; }

// Returns a snapshot, so a test must call it again after each script that may change the settings.
json Settings(HeadlessGame& game) { return game.State()["settings"]; }

// Opens the view as the start after a won level does, with `scrap` in the wallet.
void OpenView(HeadlessGame& game, int scrap) {
    ASSERT_TRUE(game.BootToMainScene());
    // Both settings have to be written before the load, because the view opens as the scene
    // starts.
    ASSERT_TRUE(game.Run("set int TotalScraps " + std::to_string(scrap) + "\nset int ScrapUpgradeShouldLoad 1\nload 1\nwait 1"));
    ASSERT_TRUE(Contains(game.State()["screens"], "ScrapUpgradeView"));
}

}  // namespace

TEST(ScrapUpgradeScenario, HoldingTheBuildButtonUnlocksAndRaisesTheSpawnLevel) {
    TempDir dir("scrap_build");
    HeadlessGame game(dir.path());
    OpenView(game, FirstCost() + 40);
    ASSERT_TRUE(game.Run("hold scrapUpgradeButton 6\nwait 2"));
    json s = Settings(game);
    EXPECT_EQ(s.value("SpawnBlade", 0), 1);
    EXPECT_EQ(s.value("TotalScraps", -1), 40);  // exactly the cost was taken
    // The default of -1 makes an absent key fail here, where a default of 0 would hide it.
    EXPECT_EQ(s.value("ScrapUpgradePercentage", -1.0f), 0.0f);
    ASSERT_TRUE(Contains(game.State()["buttons"], "tapToContinueButton"));
    ASSERT_TRUE(game.Run("tap tapToContinueButton\nwait 3"));
    const json state = game.State();
    EXPECT_FALSE(Contains(state["screens"], "ScrapUpgradeView"));
    EXPECT_FALSE(state["enemies"].empty());  // the level goes on with its enemies
}

TEST(ScrapUpgradeScenario, AWalletOfExactlyTheCostFinishesTheBuild) {
    TempDir dir("scrap_exact");
    HeadlessGame game(dir.path());
    // With nothing to spare, the build must finish on the very last scrap instead of stopping just
    // short of it.
    OpenView(game, FirstCost());
    ASSERT_TRUE(game.Run("hold scrapUpgradeButton 8\nwait 2"));
    EXPECT_EQ(Settings(game).value("SpawnBlade", 0), 1);
    EXPECT_EQ(Settings(game).value("TotalScraps", -1), 0);
}

TEST(ScrapUpgradeScenario, AReleaseStoresTheShareAndTheNextVisitResumesFromIt) {
    TempDir dir("scrap_resume");
    HeadlessGame game(dir.path());
    const int cost = FirstCost();
    // Half the cost runs out before the build is done, so the hold ends with an empty wallet and
    // no unlock.
    OpenView(game, cost / 2);
    ASSERT_TRUE(game.Run("hold scrapUpgradeButton 6\nwait 1"));
    json s = Settings(game);
    EXPECT_EQ(s.value("TotalScraps", -1), 0);
    EXPECT_NEAR(s.value("ScrapUpgradePercentage", 0.0f), 0.5f, 0.01f);
    EXPECT_EQ(s.value("SpawnBlade", 0), 0);
    // The subtraction keeps an odd cost exact: of 301, 150 are paid and 151 remain.
    const std::string remaining = std::to_string(cost - cost / 2) + " SCRAP TO BUILD";
    // The new wallet holds more than the remainder, so in the next press only the release can stop
    // the flow.
    ASSERT_TRUE(game.Run("tap tapToContinueButton\nwait 1\nset int TotalScraps " + std::to_string(cost) +
                         "\nset int ScrapUpgradeShouldLoad 1\nload 1\nwait 1"));
    EXPECT_EQ(game.State()["texts"].value("scrapRemainingText", ""), remaining);
    // Part-way through a press and release of its own: the wallet pays only what flowed.
    ASSERT_TRUE(game.Run("press scrapUpgradeButton\nwait 0.5"));
    // The pops rise in pitch while the button is held and start again at 1.
    EXPECT_GT(SoundManager::instance()->scrapBuildPitch(), 1.0f);
    ASSERT_TRUE(game.Run("release scrapUpgradeButton\nwait 1"));
    EXPECT_EQ(SoundManager::instance()->scrapBuildPitch(), 1.0f);
    s = Settings(game);
    const int left = s.value("TotalScraps", -1);
    const float share = s.value("ScrapUpgradePercentage", 0.0f);
    // Strictly between the bounds: some scrap flowed, but less than the wallet held.
    EXPECT_GT(left, 0);
    EXPECT_LT(left, cost);
    // The share counts both visits. With a cost of 300 and 250 left, it is (150 + 50) / 300, about
    // 0.667.
    EXPECT_NEAR(share, static_cast<float>(cost / 2 + (cost - left)) / static_cast<float>(cost), 0.001f);
    EXPECT_EQ(s.value("SpawnBlade", 0), 0);
}

TEST(ScrapBuildContent, ARefusedFirstPhaseOrASpendingRateOfZeroNamesTheField) {
    // 1000 over 4 gives 250, and 300 over 1 gives 300.
    EXPECT_EQ(ScrapBuildCatalog::SpendRate(1000, 2000, 4), 250);
    EXPECT_EQ(ScrapBuildCatalog::SpendRate(300, 300, 1), 300);
    TempDir dir("scrap_content");
    const json shipped = json::parse(std::ifstream(std::string(SPINNERS_CONTENT_DIR) + "/scrapbuilds.json"));
    // Each call overwrites the same file. The temporary stream closes at the end of its statement,
    // so the whole text is on disk before Load reads it.
    auto refused = [&](const json& authored, const std::string& field) {
        std::ofstream(dir / "scrapbuilds.json") << authored.dump();
        ScrapBuildCatalog c;
        std::string error;
        EXPECT_FALSE(ScrapBuildCatalog::Load(dir / "scrapbuilds.json", c, error)) << field;
        EXPECT_NE(error.find(field), std::string::npos) << error;
    };
    // Each variant starts from a fresh copy of the shipped content, so it carries one bad field
    // and the error must name that one.
    json zero = shipped;
    zero["firstPhaseTime"] = 0;
    refused(zero, "firstPhaseTime");
    json cheap = shipped;
    cheap["models"][1]["scrapCost"] = 10;  // 10/16 per 3 s truncates to 0
    refused(cheap, "models[1].scrapCost");
}
