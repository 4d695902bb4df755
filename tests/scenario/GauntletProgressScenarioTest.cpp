// The gauntlet's progression as a player meets it, driven headless: shards
// and experience from a won wave, the level-up screen and its free offer,
// the run-start choice after an earlier attempt, and the ability bar's
// charge through a kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/storage/AtomicFile.h"
#include "support/GauntletSession.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

using gauntlet_session::EnterAndStart;
using gauntlet_session::Gauntlet;
using gauntlet_session::Showing;

bool Offers(HeadlessGame& g, const char* button) { return Contains(g.State()["buttons"], button); }

bool StepFor(HeadlessGame& g, const std::function<bool()>& ready, double seconds = 90) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (ready()) return true;
        g.Run("step 15");
    }
    return ready();
}


json RunFile(const fs::path& dir) { return json::parse(*eng::ReadFile(dir / "SpinnerSave.json")); }

// The first wave fought up to its level-up screen with live cards.
void FightToTheLevelUp(HeadlessGame& g, int& shardsSeen) {
    ASSERT_TRUE(g.Run("tap fightButton"));
    shardsSeen = 0;
    ASSERT_TRUE(StepFor(g, [&] {
        shardsSeen = std::max(shardsSeen, Gauntlet(g)["xpShards"].get<int>());
        return Offers(g, "powerUpCard0");
    }));
}

std::set<std::string> CardNames(HeadlessGame& g) {
    const json texts = g.State()["texts"];
    std::set<std::string> out;
    for (int i = 0; i < 3; ++i) out.insert(texts.value("powerUpCard" + std::to_string(i) + "Name", std::string()));
    return out;
}

}  // namespace

TEST(GauntletProgressScenario, AWonWaveLevelsUpAndTheChosenAndFreePowerUpsCarryToTheNextWave) {
    TempDir dir("gauntlet-progress");
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    const int enemies = static_cast<int>(Gauntlet(g)["enemies"].size());
    int shards = 0;
    FightToTheLevelUp(g, shards);
    EXPECT_EQ(shards, enemies);  // one shard for every dead enemy
    json s = Gauntlet(g);
    EXPECT_GE(s["xp"].get<int>(), 30);  // the first wave's minimum
    EXPECT_EQ(s["xpLevel"], 2);
    EXPECT_TRUE(Showing(g, "LevelUpCanvas"));
    EXPECT_EQ(CardNames(g).size(), 3u);
    const std::string chosen = g.State()["texts"]["powerUpCard0Name"];
    ASSERT_TRUE(g.Run("tap powerUpCard0\nstep 40"));
    ASSERT_TRUE(Offers(g, "freeOfferClaimButton"));
    json owned = RunFile(dir.path())["powerUpSaveData"];
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]["powerUpType"], 4);  // a first attempt's first level-up shows zap first
    EXPECT_EQ(chosen, "ZAP");
    const std::string offered = g.State()["texts"]["freeOfferCardName"];
    const bool oneShot = g.State()["texts"].contains("freeOfferCardOneTime");
    ASSERT_TRUE(g.Run("ad rewarded success\ntap freeOfferClaimButton"));
    ASSERT_TRUE(StepFor(g, [&] { return Showing(g, "GauntletWinPanel"); }, 10));
    owned = RunFile(dir.path())["powerUpSaveData"];
    EXPECT_EQ(owned.size(), oneShot ? 1u : 2u) << offered;
    const json before = Gauntlet(g)["powerUps"];
    ASSERT_TRUE(g.Run("tap gauntletNoThanksButton\nwait 2"));
    s = Gauntlet(g);
    EXPECT_EQ(s["wave"], 2);
    EXPECT_EQ(s["powerUps"], before);
    EXPECT_EQ(s["xpShards"], 0);  // a new wave, no shards yet
    // The collection lists them in order of acquisition; a card opens its details.
    ASSERT_TRUE(g.Run("tap PowerUpCollectionButton\nstep 2"));
    ASSERT_TRUE(Showing(g, "PowerUpCollectionPanel"));
    json texts = g.State()["texts"];
    EXPECT_EQ(texts["powerUpCollectionCard0Name"], "ZAP");
    ASSERT_TRUE(g.Run("tap powerUpCollectionCard0\nstep 2"));
    texts = g.State()["texts"];
    EXPECT_EQ(texts["powerUpInfoHeader"], "ZAP");
    EXPECT_NE(texts["powerUpInfoDescription"].get<std::string>().find("chance"), std::string::npos);
    ASSERT_TRUE(g.Run("tap powerUpInfoCloseButton\ntap powerUpCollectionCloseButton\nstep 2"));
    EXPECT_FALSE(Showing(g, "PowerUpCollectionPanel"));
}

// "No thanks" while the offer's video still plays: its late success grants nothing.
TEST(GauntletProgressScenario, ALateFreeOfferVideoAfterNoThanksGrantsNothing) {
    TempDir dir("gauntlet-progress");
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    int shards = 0;
    FightToTheLevelUp(g, shards);
    ASSERT_TRUE(g.Run("tap powerUpCard0\nstep 40"));
    ASSERT_TRUE(Offers(g, "freeOfferNoThanksButton"));
    ASSERT_TRUE(g.Run("ad rewarded success\ntap freeOfferClaimButton\ntap freeOfferNoThanksButton"));
    ASSERT_TRUE(StepFor(g, [&] { return Showing(g, "GauntletWinPanel"); }, 10));
    ASSERT_TRUE(g.Run("wait 2"));
    EXPECT_EQ(RunFile(dir.path())["powerUpSaveData"].size(), 1u);
    EXPECT_EQ(Gauntlet(g)["powerUps"].size(), 1u);
    std::string all;
    for (const json& e : Events(g)) all += e.dump() + "\n";
    for (const char* reported : {"gauntlet_level_up", "powerup_select", "\"show\"", "\"click\"", "\"no_thanks\""})
        EXPECT_NE(all.find(reported), std::string::npos) << reported << "\n" << all;
    EXPECT_EQ(all.find("\"claim\""), std::string::npos) << all;
}

// After an earlier attempt the run starts with a choice; once a card is
// taken the re-roll is gone, so it cannot give a second pick.
TEST(GauntletProgressScenario, TheRunStartChoiceAfterAnEarlierAttemptAndNoReRollAfterIt) {
    TempDir dir("gauntlet-progress");
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[],"runSaveData":[{"numOfWins":0,"maxLevelReached":3,"numOfAttempts":1}],"version":"1.0.0"})";
    HeadlessGame g(dir.path());
    EnterAndStart(g);
    ASSERT_TRUE(Showing(g, "LevelUpCanvas"));
    ASSERT_TRUE(StepFor(g, [&] { return Offers(g, "powerUpCard0"); }, 10));
    EXPECT_TRUE(Offers(g, "reRollButton"));
    EXPECT_EQ(CardNames(g).size(), 3u);
    ASSERT_TRUE(g.Run("tap powerUpCard1\nstep 2"));
    EXPECT_FALSE(Offers(g, "reRollButton"));
    ASSERT_TRUE(StepFor(g, [&] { return !Showing(g, "LevelUpCanvas"); }, 5));
    EXPECT_EQ(Gauntlet(g)["gameState"], "merge");
    EXPECT_TRUE(Offers(g, "fightButton"));
    EXPECT_EQ(Gauntlet(g)["powerUps"].size() + 0u, RunFile(dir.path())["powerUpSaveData"].size());
}

// A card's cover drops by twice its level's charge per landed hit (before
// the first attempt's gentler opening waves end: no boost), a tap on a card
// that is not full does nothing, and the cover survives a kill.
TEST(GauntletProgressScenario, AbilityCardsChargeByTheirLevelsStepCastOnlyWhenFullAndKeepTheirCharge) {
    TempDir live("gauntlet-progress"), killed("gauntlet-progress-killed");
    json charged;
    {
        std::ofstream(live / "SpinnerSave.json") << R"({"spinners":[],"runSaveData":[],"version":"1.0.0",
            "abilitySaveData":[{"abilitieType":0,"abilityLevel":3,"fillAmount":1},{"abilitieType":1,"abilityLevel":1,"fillAmount":1},
                               {"abilitieType":2,"abilityLevel":1,"fillAmount":1}]})";
        HeadlessGame g(live.path());
        EnterAndStart(g);
        ASSERT_TRUE(g.Run("tap fightButton"));
        ASSERT_TRUE(StepFor(g, [&] { return Gauntlet(g)["abilities"][1]["fillAmount"].get<double>() < 0.8; }, 30));
        charged = Gauntlet(g)["abilities"];
        // Shipped charges: freeze level 3 0.024, heal and frenzy level 1 0.016.
        const double hits = (1 - charged[1]["fillAmount"].get<double>()) / (2 * 0.016);
        EXPECT_NEAR(hits, std::round(hits), 1e-3);
        EXPECT_NEAR(charged[0]["fillAmount"].get<double>(), 1 - 2 * 0.024 * std::round(hits), 1e-3);
        EXPECT_NEAR(charged[2]["fillAmount"], charged[1]["fillAmount"], 1e-6);
        ASSERT_TRUE(g.Run("tap healAbilityCard\nstep 1"));
        EXPECT_EQ(Gauntlet(g)["abilityCasts"], 0);
        charged = Gauntlet(g)["abilities"];  // as the frame's commit wrote it
        fs::copy(live.path(), killed.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    HeadlessGame again(killed.path());
    ASSERT_TRUE(again.Run("wait 2\nload 2\nstep 5"));
    const json restored = Gauntlet(again)["abilities"];
    ASSERT_EQ(restored.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(restored[i]["fillAmount"], charged[i]["fillAmount"]) << i;
}

// A full card casts at a tap and empties; frozen enemies do not hit back.
TEST(GauntletProgressScenario, AFullCardCastsAndEmpties) {
    TempDir dir("gauntlet-progress");
    std::ofstream(dir / "SpinnerSave.json") << R"({"spinners":[{"spinerType":1,"levelIndex":3,"health":300}],"runSaveData":[],"version":"1.0.0",
        "abilitySaveData":[{"abilitieType":0,"abilityLevel":1,"fillAmount":0},{"abilitieType":1,"abilityLevel":1,"fillAmount":0.001},
                           {"abilitieType":2,"abilityLevel":1,"fillAmount":1}]})";
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex 2\nload 2\nstep 5\ntap fightButton\nstep 2"));
    ASSERT_EQ(Gauntlet(g)["gameState"], "fight");
    ASSERT_TRUE(g.Run("tap healAbilityCard\nstep 1"));  // 0.001 is not full
    EXPECT_EQ(Gauntlet(g)["abilityCasts"], 0);
    ASSERT_TRUE(g.Run("tap freezeAbilityCard\nstep 1"));
    const json s = Gauntlet(g);
    EXPECT_EQ(s["abilityCasts"], 1);
    EXPECT_EQ(s["abilities"][0]["fillAmount"], 1.0);
    // Frozen enemies take hits but deal none while the freeze lasts (2 s at level 1).
    const json board = s["board"];
    ASSERT_TRUE(g.Run("wait 1.5"));
    const json later = Gauntlet(g)["board"];
    ASSERT_EQ(later.size(), board.size());
    for (size_t i = 0; i < board.size(); ++i) EXPECT_EQ(later[i]["health"], board[i]["health"]);
}

// A kill on the level-up screen before a card is taken offers the level-up
// again at the restart; a kill after the choice (on the free offer) does not
// offer a second pick: the wave-won panel follows.
TEST(GauntletProgressScenario, AKillOnTheLevelUpScreenOffersItAgainOnlyUntilACardIsTaken) {
    TempDir live("gauntlet-progress"), beforeChoice("gauntlet-progress-a"), afterChoice("gauntlet-progress-b");
    {
        HeadlessGame g(live.path());
        EnterAndStart(g);
        int shards = 0;
        FightToTheLevelUp(g, shards);
        fs::copy(live.path(), beforeChoice.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ASSERT_TRUE(g.Run("tap powerUpCard0\nstep 40"));
        ASSERT_TRUE(Offers(g, "freeOfferClaimButton"));
        fs::copy(live.path(), afterChoice.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    {
        HeadlessGame again(beforeChoice.path());
        ASSERT_TRUE(again.Run("wait 2\nload 2\nstep 5"));
        ASSERT_TRUE(StepFor(again, [&] { return Offers(again, "powerUpCard0"); }, 10));
        EXPECT_EQ(Gauntlet(again)["xp"], 30);  // not gained twice
        ASSERT_TRUE(again.Run("tap powerUpCard0\nstep 40\ntap freeOfferNoThanksButton"));
        ASSERT_TRUE(StepFor(again, [&] { return Showing(again, "GauntletWinPanel"); }, 10));
        EXPECT_EQ(Gauntlet(again)["powerUps"].size(), 1u);
    }
    HeadlessGame again(afterChoice.path());
    ASSERT_TRUE(again.Run("wait 2\nload 2\nstep 5"));
    ASSERT_TRUE(StepFor(again, [&] { return Showing(again, "GauntletWinPanel"); }, 5));
    EXPECT_FALSE(Showing(again, "LevelUpCanvas"));
    EXPECT_EQ(RunFile(afterChoice.path())["powerUpSaveData"].size(), 1u);
    ASSERT_TRUE(again.Run("tap gauntletNoThanksButton\nwait 2"));
    EXPECT_EQ(Gauntlet(again)["wave"], 2);
}

// A newly taken power-up fires at its first chance in the fight: the state
// counts it and the run file marks its first trigger.
TEST(GauntletProgressScenario, ANewPowerUpFiresAtItsFirstChanceAndTheRunFileMarksIt) {
    TempDir dir("gauntlet-progress");
    std::ofstream(dir / "SpinnerSave.json") << R"({"spinners":[{"spinerType":1,"levelIndex":2,"health":150}],"runSaveData":[],
        "version":"1.0.0","powerUpSaveData":[{"powerUpType":7,"powerUpLevel":1,"triggeredBefore":false}]})";
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletLevelIndex 2\nload 2\nstep 5\ntap fightButton"));
    ASSERT_TRUE(StepFor(g, [&] { return Gauntlet(g)["powerUps"][0]["fired"].get<int>() >= 1; }, 30));
    EXPECT_TRUE(Gauntlet(g)["powerUps"][0]["triggeredBefore"].get<bool>());
    EXPECT_TRUE(RunFile(dir.path())["powerUpSaveData"][0]["triggeredBefore"].get<bool>());
}
