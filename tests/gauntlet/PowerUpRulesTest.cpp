// Power-up firing, values, claiming and descriptions, against the shipped
// catalogue's layout with chances forced to 0 or 100 where a roll decides.
#include <gtest/gtest.h>

#include <fstream>

#include "content/JsonFields.h"
#include "content/PowerUpCatalog.h"
#include "foundation/GameRandom.h"
#include "gauntlet/EnemySpinnerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SaveSystem.h"
#include "../foundation/StoreFixture.h"

namespace {

using T = PowerUpTypes;

// Each test runs against its own copy of the shipped catalogue, an empty save and a fixed random
// seed. Odds can be edited freely here because SetValues changes only that copy, which the manager
// reads through a pointer.
class PowerUpRulesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        SaveSystem::SetFolderForTests(dir.path());
        // The save manager is a singleton that outlives a test, so claims stored by an earlier
        // test would otherwise still be in its save.
        SaveManagerGauntlet::Get().save = {};
        catalog = PowerUpCatalog::Shipped();
        manager.catalog = &catalog;
        // The fixed seed makes the tests that really roll, such as survivor's count below,
        // repeatable.
        GameRandom::Seed(3);
    }
    void TearDown() override {
        SaveSystem::SetFolderForTests({});
        StoreFixture::TearDown();
    }
    // Every value of `type` (both blocks) set to `chance`, then its results.
    void SetValues(T type, std::vector<float> values) {
        for (PowerUpInfo& p : catalog.powerUps)
            if (p.type == type) p.stackedValues = std::move(values);
    }
    // Adds the entry straight to the list, without claiming, so a test can own levels that a claim
    // would never give. `triggered` defaults to true because a pending first trigger fires
    // regardless of the odds and would hide them.
    void Own(T type, int level, bool triggered = true) {
        manager.powerUps.push_back({static_cast<int>(type), level, triggered});
    }
    PowerUpCatalog catalog;
    PowerUpManager manager;
    PlayerSpinnerGauntlet player;
    EnemySpinnerGauntlet enemy;
};

// One row per chance type: at the owned level, chance 100 fires and gives the
// level's value, chance 0 does not fire, and a pending first trigger fires
// whatever the chance and is then marked.
TEST_F(PowerUpRulesTest, ChanceTypesFireByTheirLevelsChanceAndGiveTheLevelsValue) {
    // For a `twoValue` type the list holds three chances followed by three results; the other
    // types have chances only. `ask` brings the different checks to one float, with a bool turned
    // into 1 or 0.
    struct Row {
        T type;
        bool twoValue;
        std::function<float(PowerUpManager&, PlayerSpinnerGauntlet&, EnemySpinnerGauntlet&)> ask;
    } rows[] = {
        {T::critMaster, false, [](PowerUpManager& m, PlayerSpinnerGauntlet& p, EnemySpinnerGauntlet& e) { return m.CheckForDamagePowerUps(10, p, e); }},
        {T::ghostform, true, [](PowerUpManager& m, PlayerSpinnerGauntlet& p, EnemySpinnerGauntlet&) { return m.CheckForGhostForm(p); }},
        {T::zap, true, [](PowerUpManager& m, PlayerSpinnerGauntlet&, EnemySpinnerGauntlet& e) { return m.CheckForZap(e); }},
        {T::bloodthirst, true, [](PowerUpManager& m, PlayerSpinnerGauntlet& p, EnemySpinnerGauntlet&) { return m.CheckForBloodthirst(p); }},
        {T::dodge, false, [](PowerUpManager& m, PlayerSpinnerGauntlet& p, EnemySpinnerGauntlet&) { return m.CheckForDodge(p) ? 1.0f : 0.0f; }},
        {T::mergeMaster, false, [](PowerUpManager& m, PlayerSpinnerGauntlet& p, EnemySpinnerGauntlet&) { return m.CheckForMergeMaster(p) ? 1.0f : 0.0f; }},
        {T::firstBlow, false, [](PowerUpManager& m, PlayerSpinnerGauntlet& p, EnemySpinnerGauntlet&) { return m.CheckForFirstBlow(p); }},
    };
    for (const Row& r : rows) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(std::string(PowerUpTypeName(r.type)) + " level " + std::to_string(level));
            // Chances 0/100 on the owned level only; results 7, 8, 9.
            std::vector<float> v(3, 0.0f);
            // At level 2 a two-value type gets {0, 100, 0, 7, 8, 9}: the chance is entry 1 and the
            // result is entry 4, which is 8.
            v[static_cast<size_t>(level - 1)] = 100;
            if (r.twoValue) v.insert(v.end(), {7, 8, 9});
            SetValues(r.type, v);
            manager.powerUps.clear();
            Own(r.type, level);
            const float fired = r.ask(manager, player, enemy);
            float expected = 1;
            if (r.type == T::critMaster) expected = 15;                          // 10 x 1.5
            else if (r.type == T::firstBlow) expected = 100;                     // the chance is the bonus
            else if (r.twoValue) expected = static_cast<float>(6 + level);       // the level's result
            EXPECT_EQ(fired, expected);
            // Another level's chance (0 at this level) never fires once triggered.
            std::vector<float> off(3, 100.0f);
            // The mirror image, {100, 0, 100} at level 2, so reading a neighbouring level's chance
            // would fire and be caught.
            off[static_cast<size_t>(level - 1)] = 0;
            if (r.twoValue) off.insert(off.end(), {7, 8, 9});
            SetValues(r.type, off);
            // The damage check hands back the incoming 10 when nothing fires, while the other
            // checks give 0.
            const float neutral = r.type == T::critMaster ? 10.0f : 0.0f;
            // Repeated 20 times because a single miss could be luck if the chance read were not
            // really 0.
            for (int i = 0; i < 20; ++i) ASSERT_EQ(r.ask(manager, player, enemy), neutral);
            // A new power-up fires at its first chance whatever its odds.
            manager.powerUps.clear();
            Own(r.type, level, false);
            // First blow's chance is its bonus: at odds 0 it fires with no bonus.
            EXPECT_EQ(r.ask(manager, player, enemy), r.type == T::firstBlow ? 0.0f : expected);
            // The guaranteed firing uses up the first trigger, so the next ask falls back to the
            // odds, still 0, and must stay neutral.
            EXPECT_TRUE(manager.powerUps[0].triggeredBefore);
            EXPECT_EQ(r.ask(manager, player, enemy), neutral);
        }
    }
}

// Two always-on types are owned together to show that each acts only in its own check: 50 damage x
// 1.2 is 60, and 100 health x 1.45 is 145.
TEST_F(PowerUpRulesTest, AlwaysOnTypesAndSurvivor) {
    Own(T::sharpCorners, 2);
    Own(T::strongBuild, 3);
    // Shipped: sharp corners 10/20/30 %, strong build 15/30/45 %.
    EXPECT_FLOAT_EQ(manager.CheckForDamagePowerUps(50, player, enemy), 60);
    EXPECT_FLOAT_EQ(manager.CheckForHealthPowerUps(100, player), 145);
    EXPECT_EQ(manager.firedCount[static_cast<size_t>(T::sharpCorners)], 1);
    // Survivor: 20 in 100 whatever its values; they only set the level drop.
    Own(T::survivor, 2);
    int fired = 0;
    for (int i = 0; i < 2000; ++i) {
        const int drop = manager.CheckForSurvivor(player);
        if (drop > 0) {
            ++fired;
            EXPECT_EQ(drop, 2);
        }
    }
    // 20 % of 2000 is 400 with a standard deviation of about 18, so the margin of 70 is nearly
    // four deviations wide.
    EXPECT_NEAR(fired, 400, 70);  // the first is the first-time trigger
}

// Every chance is 100 and the first trigger is pending, so only the level check can hold the
// power-up back. A level reads entry level - 1: 4 would read past the three values and 0 before
// them.
TEST_F(PowerUpRulesTest, LevelsOutsideOneToThreeNeverFire) {
    SetValues(T::dodge, {100, 100, 100});
    Own(T::dodge, 4, false);
    EXPECT_FALSE(manager.CheckForDodge(player));
    manager.powerUps = {{static_cast<int>(T::dodge), 0, false}};
    EXPECT_FALSE(manager.CheckForDodge(player));
}

// The first claim adds an entry and later ones raise its level, so one plus five claims would
// reach 6 without the cap.
TEST_F(PowerUpRulesTest, ClaimingStacksToTheCapKeepsTheTriggerAndSaves) {
    const PowerUpSaveData zap{static_cast<int>(T::zap), 1, false};
    // False means the card became an owned power-up; a one-shot card returns true, as checked at
    // the end.
    EXPECT_FALSE(manager.ClaimPowerUpCard(zap));
    ASSERT_EQ(manager.powerUps.size(), 1u);
    EXPECT_EQ(manager.powerUps[0].powerUpLevel, 1);
    // Marked between claims because each incoming card carries false, which must not overwrite the
    // stored true.
    manager.SetFirstTimeTrigger(T::zap);
    for (int i = 0; i < 5; ++i) manager.ClaimPowerUpCard(zap);
    // Capped at the catalogue's highest level (3), the trigger state kept.
    EXPECT_EQ(manager.GetPowerUpLevel(T::zap), 3);
    EXPECT_TRUE(manager.powerUps[0].triggeredBefore);
    // Reads the claims back through the save, so a level held only in the manager would not pass.
    const SaveData stored = SaveManagerGauntlet::Get().Load();
    ASSERT_EQ(stored.powerUpSaveData.size(), 1u);
    EXPECT_EQ(stored.powerUpSaveData[0].powerUpLevel, 3);
    EXPECT_TRUE(stored.powerUpSaveData[0].triggeredBefore);
    // One-shot claims own nothing.
    EXPECT_TRUE(manager.ClaimPowerUpCard({static_cast<int>(T::majorHealing), 1, false}));
    EXPECT_EQ(manager.powerUps.size(), 1u);
    EXPECT_TRUE(manager.CheckOneTimeEffect({static_cast<int>(T::spawnUpgrade), 1, false}));
}

// The text shows what the next level would give. Owning level 1 reads entry 1 for the chance (30)
// and entry 4 for the share (40). At level 3 an unclamped step would read entry 3, the first
// share, as a chance.
TEST_F(PowerUpRulesTest, DescriptionsReadTheNextLevelInsideEachBlock) {
    const PowerUpInfo& zap = *catalog.Find(T::zap);  // 20 30 40 | 30 40 50
    struct Row { int owned; const char* x; const char* y; } rows[] = {
        {0, "20", "30"}, {1, "30", "40"}, {2, "40", "50"}, {3, "40", "50"}};  // maxed: the last of each block
    for (const Row& r : rows) {
        manager.powerUps.clear();
        if (r.owned) Own(T::zap, r.owned);
        const std::string text = manager.GetDescription(zap);
        // The words after the tag are part of the search because 30 and 40 occur in both blocks,
        // and the number alone would not tell chance from share.
        EXPECT_NE(text.find(std::string("<color=#55FF53>") + r.x + "</color>% chance"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("<color=#55FF53>") + r.y + "</color>% of"), std::string::npos) << text;
    }
}

TEST(PowerUpCatalogTest, ShippedLoadsAndBadFilesNameTheField) {
    PowerUpCatalog c;
    std::string error;
    ASSERT_TRUE(PowerUpCatalog::Load(content::ContentFolder() / "powerups.json", c, error)) << error;
    ASSERT_EQ(c.powerUps.size(), 14u);
    // An entry's position must equal its type's number, which is why swapping the first two
    // entries below is reported at index 0.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(static_cast<int>(c.powerUps[static_cast<size_t>(i)].type), i);
    TempDir dir("powerups");
    const auto file = dir / "powerups.json";
    std::ifstream in(content::ContentFolder() / "powerups.json");
    nlohmann::json root = nlohmann::json::parse(in);
    struct Bad { std::function<void(nlohmann::json&)> edit; const char* field; } bads[] = {
        {[](nlohmann::json& j) { j["powerUps"][4]["maxStackUpCount"] = 5; }, "powerups.json: powerUps[4].maxStackUpCount"},
        {[](nlohmann::json& j) { j["powerUps"][11]["maxStackUpCount"] = 2; }, "powerups.json: powerUps[11].maxStackUpCount"},
        {[](nlohmann::json& j) { j["powerUps"][3]["stackedValues"] = {1, 2, 3}; }, "powerups.json: powerUps[3].stackedValues"},
        {[](nlohmann::json& j) { std::swap(j["powerUps"][0], j["powerUps"][1]); }, "powerups.json: powerUps[0].type"},
        {[](nlohmann::json& j) { j["powerUps"][2]["icon"]["color"] = "red"; }, "powerups.json: powerUps[2].icon.color"},
    };
    for (const Bad& b : bads) {
        // Every case starts from the intact document, so one edit cannot cause the next case's
        // error.
        nlohmann::json j = root;
        b.edit(j);
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // Load opens it.
        std::ofstream(file) << j.dump();
        PowerUpCatalog out;
        EXPECT_FALSE(PowerUpCatalog::Load(file, out, error));
        // Searching backwards from position 0 matches only at the start: the message must open
        // with the file and field, and the wording after it is free.
        EXPECT_EQ(error.rfind(b.field, 0), 0u) << error;
    }
}

}  // namespace
