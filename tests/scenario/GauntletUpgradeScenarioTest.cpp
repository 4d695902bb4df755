// Permanent upgrades and the gauntlet lessons, driven headless: prices and
// levels on the upgrade screen, their effect on the next run, and when each
// lesson shows (and that none blocks input once it has ended).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "gauntlet/AbilityManager.h"
#include "gauntlet/NewAbilityCollectionGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/TutorialManagerGauntlet.h"
#include "meta/SpinnerShopGauntlet.h"
#include "meta/SpinnerShopItem.h"
#include "platform/storage/AtomicFile.h"
#include "support/GauntletSession.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

std::string Abilities(int freeze, int heal, int frenzy, bool all = true) {
    std::string a = R"([{"abilitieType":0,"abilityLevel":)" + std::to_string(freeze) + R"(,"fillAmount":1},)" +
                    R"({"abilitieType":1,"abilityLevel":)" + std::to_string(heal) + R"(,"fillAmount":1})";
    if (all) a += R"(,{"abilitieType":2,"abilityLevel":)" + std::to_string(frenzy) + R"(,"fillAmount":1})";
    return a + "]";
}

// A run file with the given abilities and `attempts` on run 0, then the
// gauntlet loaded at `wave` in event iteration `iteration` (open).
void Enter(HeadlessGame& g, const std::filesystem::path& dir, const std::string& abilities, int attempts,
           int iteration, int wave = 1, const std::string& extra = "") {
    std::ofstream(dir / "SpinnerSave.json")
        << R"({"spinners":[{"spinerType":1,"levelIndex":6,"health":1000},{"spinerType":1,"levelIndex":6,"health":1000}],)"
        << R"("abilitySaveData":)" << abilities << R"(,"runSaveData":[{"numOfWins":0,"maxLevelReached":3,"numOfAttempts":)"
        << attempts << R"(}],"version":"1.0.0"})";
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nset int GauntletFeatureUnlocked 1\nset int GauntletIteration " +
                      std::to_string(iteration) + "\nset int GauntletLevelIndex " + std::to_string(wave) + "\n" + extra +
                      "load 2\nstep 5"));
}

json State(HeadlessGame& g) { return g.State(); }
std::string Text(HeadlessGame& g, const std::string& name) {
    const json t = g.State()["texts"];
    return t.contains(name) ? t[name].get<std::string>() : "";
}
bool Has(HeadlessGame& g, const char* list, const char* name) { return Contains(g.State()[list], name); }
int FreezeLevel(const std::filesystem::path& dir) {
    return json::parse(*eng::ReadFile(dir / "SpinnerSave.json"))["abilitySaveData"][0]["abilityLevel"].get<int>();
}

}  // namespace

TEST(GauntletUpgradeScenario, PointsBuyAbilityLevelsGemsTheSpawnLevelAndTheNextRunUsesThem) {
    TempDir dir("upgrade");
    HeadlessGame g(dir.path());
    Enter(g, dir.path(), Abilities(1, 1, 1), 1, 2, 1, "set int GauntletTotalAbilityPoints 120\nset int GauntletTotalGems 250\n");
    EXPECT_TRUE(NewAbilityCollectionGauntlet::CheckIfAnyUpgradeAvaliable());
    ASSERT_TRUE(g.Run("tap powerButton\nstep 2"));
    ASSERT_TRUE(Has(g, "screens", "AbilityCollection"));
    EXPECT_EQ(Text(g, "cardName1"), "FREEZE");
    EXPECT_EQ(Text(g, "levelText1"), "1");
    EXPECT_EQ(Text(g, "upgradeCostText1"), "100");
    EXPECT_EQ(Text(g, "upgradeCostText0"), "200");
    ASSERT_TRUE(g.Run("tap upgradeButton1\nstep 2"));
    EXPECT_EQ(State(g)["settings"]["GauntletTotalAbilityPoints"], 20);
    EXPECT_EQ(FreezeLevel(dir.path()), 2);
    EXPECT_EQ(Text(g, "levelText1"), "2");
    EXPECT_EQ(Text(g, "upgradeCostText1"), "150");
    ASSERT_TRUE(g.Run("tap upgradeButton1\nstep 2"));  // 20 points: refused
    EXPECT_EQ(FreezeLevel(dir.path()), 2);
    ASSERT_TRUE(g.Run("tap upgradeButton0\nstep 2"));
    json s = State(g);
    EXPECT_EQ(s["settings"]["GauntletTotalGems"], 50);
    EXPECT_EQ(s["settings"]["GauntletSpawnSpinnerBonusIndex"], 1);
    EXPECT_EQ(Text(g, "upgradeCostText0"), "300");
    EXPECT_FALSE(NewAbilityCollectionGauntlet::CheckIfAnyUpgradeAvaliable());

    ASSERT_TRUE(g.Run("tap AbilityCollectionCloseButton\nstep 2\ntap normalModeButton\nstep 30"));
    // A run after an earlier attempt opens with a power-up choice and its free offer.
    ASSERT_TRUE(gauntlet_session::PassLevelUps(g));
    ASSERT_TRUE(g.Run("tap Spawn\nstep 2"));
    s = State(g)["gauntlet"];
    int bought = 0;
    for (const json& e : s["board"]) bought += e["level"] == 2 ? 1 : 0;
    EXPECT_EQ(bought, 1);  // five starters of level 1 and one bought at level 1 + the upgrade
    ASSERT_FALSE(AbilityManager::Get().abilities.empty());
    EXPECT_EQ(AbilityManager::Get().abilities[0].abilityLevel, 2);
}

// A maxed ability reads MAXED and is not counted for the badge; cards
// beyond the owned abilities are hidden.
TEST(GauntletUpgradeScenario, MaxedAbilitiesAreNotUpgradableAndExtraCardsHide) {
    TempDir dir("upgrade");
    HeadlessGame g(dir.path());
    Enter(g, dir.path(), Abilities(10, 10, 10), 1, 2, 1, "set int GauntletTotalAbilityPoints 100000\n");
    EXPECT_FALSE(NewAbilityCollectionGauntlet::CheckIfAnyUpgradeAvaliable());
    ASSERT_TRUE(g.Run("tap powerButton\nstep 2\ntap upgradeButton1\nstep 2"));
    EXPECT_EQ(Text(g, "upgradeCostText1"), "MAXED");
    EXPECT_EQ(FreezeLevel(dir.path()), 10);
    EXPECT_EQ(State(g)["settings"]["GauntletTotalAbilityPoints"], 100000);
    EXPECT_EQ(Text(g, "cardName3"), "FRENZY");
    // Fewer abilities owned than cards: the extra card hides, never stale.
    SaveManagerGauntlet::Get().save.abilitySaveData.pop_back();
    NewAbilityCollectionGauntlet::instance()->SetThemAll();
    ASSERT_TRUE(g.Run("step 1"));
    EXPECT_EQ(Text(g, "cardName2"), "HEAL");
    EXPECT_EQ(Text(g, "cardName3"), "");
}

TEST(GauntletUpgradeScenario, FightHintOnlyOnTheFirstWaveOfARunWithoutAttempts) {
    for (int attempts : {0, 1}) {
        TempDir dir("upgrade");
        HeadlessGame g(dir.path());
        Enter(g, dir.path(), Abilities(1, 1, 1), attempts, 1);
        EXPECT_EQ(Has(g, "buttons", "powerButton"), attempts == 1) << attempts;
        EXPECT_EQ(Text(g, "fightHandLabel").empty(), attempts == 1) << attempts;
        ASSERT_TRUE(g.Run("tap normalModeButton\nstep 30"));
        EXPECT_EQ(Text(g, "fightHandLabel"), "");
        EXPECT_EQ(State(g)["gauntlet"]["gameState"], "merge");
    }
}

// Freeze at level 1 in the first iteration: the screen offers the free
// upgrade; a second after it the lesson points at the close control, and
// once closed the run starts as usual.
TEST(GauntletUpgradeScenario, UpgradeLessonGivesAFreeLevelAndLetsGoWhenClosed) {
    TempDir dir("upgrade");
    HeadlessGame g(dir.path());
    Enter(g, dir.path(), Abilities(1, 1, 1), 1, 1);
    ASSERT_TRUE(g.Run("tap powerButton\nstep 2")) << g.State()["buttons"] << g.State()["screens"];
    EXPECT_EQ(Text(g, "upgradeAbilityPopUp"), "Upgrade FREEZE for free!");
    EXPECT_TRUE(Has(g, "buttons", "freeUpgradeButton1"));
    EXPECT_FALSE(Has(g, "buttons", "upgradeButton1"));
    ASSERT_TRUE(g.Run("tap freeUpgradeButton1\nstep 2"));
    EXPECT_EQ(FreezeLevel(dir.path()), 2);
    EXPECT_EQ(State(g)["settings"].value("GauntletTotalAbilityPoints", 0), 0);
    bool outflow = false;
    for (const json& e : Events(g)) outflow = outflow || (e["name"] == "ability_point_outflow" && e["value"] == 100);
    EXPECT_TRUE(outflow);
    ASSERT_TRUE(g.Run("wait 1.1"));
    EXPECT_EQ(Text(g, "upgradeAbilityPopUp"), "");
    ASSERT_TRUE(g.Run("tap AbilityCollectionCloseButton\nstep 2"));
    EXPECT_FALSE(Has(g, "screens", "AbilityCollection"));
    ASSERT_TRUE(g.Run("tap powerButton\nstep 2"));  // freeze is 2 now: no lesson
    EXPECT_EQ(Text(g, "upgradeAbilityPopUp"), "");
    EXPECT_TRUE(Has(g, "buttons", "upgradeButton1"));
    ASSERT_TRUE(g.Run("tap AbilityCollectionCloseButton\nstep 2\ntap normalModeButton\nstep 30"));
    EXPECT_EQ(State(g)["gauntlet"]["gameState"], "merge");
}

// The cast lesson on wave 2 of an attempt-free run in the first iteration:
// a second after the first contact the fight pauses (with a bar to point
// at) until a ready card is tapped. Without a bar it is skipped.
TEST(GauntletUpgradeScenario, CastLessonPausesTheFightUntilACardIsTappedAndOnlyWhenDue) {
    struct Case {
        int wave, attempts, iteration;
        bool bar, lesson;
    };
    const Case cases[] = {{2, 0, 1, true, true}, {2, 0, 1, false, false}, {3, 0, 1, true, false},
                          {2, 1, 1, true, false}, {2, 0, 2, true, false}};
    for (const Case& c : cases) {
        TempDir dir("upgrade");
        HeadlessGame g(dir.path());
        Enter(g, dir.path(), Abilities(1, 1, 1), c.attempts, c.iteration, c.wave);
        TutorialManagerGauntlet* lessons = TutorialManagerGauntlet::instance();
        ASSERT_NE(lessons, nullptr);
        // The rule: the normal rate while the run has no attempt, on waves 1
        // and 2, until the lesson triggers; 1.5 times after.
        EXPECT_EQ(lessons->ChargeRateMultiplier(), c.attempts == 0 && c.wave <= 2 ? 1.0f : 1.5f);
        // The fight shows the real ability bar, which offers itself to the lesson.
        ASSERT_TRUE(g.Run("tap fightButton\nstep 1"));
        if (!c.bar) lessons->abilityBarShown = [] { return false; };
        bool paused = false;
        for (int i = 0; i < 600 && !paused && State(g)["gauntlet"]["gameState"] == "fight"; ++i) {
            g.Run("step 5");
            paused = State(g)["timeScale"] == 0.0;
        }
        EXPECT_EQ(paused, c.lesson) << c.wave << c.attempts << c.iteration << c.bar;
        if (!paused) continue;
        EXPECT_EQ(State(g)["gauntlet"]["abilities"][0]["fillAmount"], 0.0);  // the first card charged full
        EXPECT_EQ(Text(g, "castAbilityPopUp"), "Tap the ability to cast it!");
        EXPECT_EQ(lessons->ChargeRateMultiplier(), 1.5f);
        ASSERT_TRUE(g.Run("step 120"));
        EXPECT_EQ(State(g)["timeScale"], 0.0);  // stays paused
        ASSERT_TRUE(g.Run("tap freezeAbilityCard\nstep 2"));
        EXPECT_EQ(State(g)["timeScale"], 1.0);
        EXPECT_EQ(State(g)["gauntlet"]["abilityCasts"], 1);
        EXPECT_EQ(Text(g, "castAbilityPopUp"), "");
    }
}

TEST(GauntletUpgradeScenario, GemShopSellsTheLevelsFromTheSpawnLevelToTheHighestOntoAFreeCell) {
    const std::pair<int, int> prices[] = {{1, 10}, {2, 20}, {5, 50}, {10, 95}, {20, 175}, {40, 300}, {60, 400}, {80, 475}};
    for (const auto& [level, gems] : prices) EXPECT_EQ(SpinnerShopItem::GetCost(level), gems) << level;
    EXPECT_EQ(SpinnerShopGauntlet::OfferedLevels(3, 7, 12), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(SpinnerShopGauntlet::OfferedLevels(4, 4, 12), (std::vector<int>{5}));

    TempDir dir("shop");
    HeadlessGame g(dir.path());
    ASSERT_TRUE(g.Run(std::string(kDailyRewardClaimedNow) +
                      "set int LevelNoInfinity 6\nset int Spinner 3\nset int GauntletTotalGems 25\nwait 2\nload 1\nwait 5"));
    ASSERT_TRUE(g.Run("tap SpinnerShopButton\nstep 2"));
    json s = g.State();
    ASSERT_TRUE(Contains(s["screens"], "SpinnerShopGauntlet"));
    EXPECT_EQ(s["settings"]["SpinnerShopBadge"], 1);
    EXPECT_EQ(s["texts"]["shopGemText0"], "10");
    EXPECT_EQ(s["texts"]["shopGemText3"], "40");
    EXPECT_FALSE(s["texts"].contains("shopLevelText4"));  // four levels, four cards
    EXPECT_TRUE(Contains(s["buttons"], "shopBuyButton1"));
    EXPECT_FALSE(Contains(s["buttons"], "shopBuyButton2"));  // 30 gems: not enough
    const size_t before = s["board"].size();
    ASSERT_TRUE(g.Run("tap shopBuyButton1\nstep 2"));
    s = g.State();
    EXPECT_EQ(s["settings"]["GauntletTotalGems"], 5);
    ASSERT_EQ(s["board"].size(), before + 1);
    int twos = 0;
    for (const json& e : s["board"]) twos += e["level"] == 2 ? 1 : 0;
    EXPECT_GE(twos, 1);
}

TEST(GauntletUpgradeScenario, AWatchedVideoPaysAHundredAbilityPointsAFailedOneNothing) {
    TempDir dir("upgrade");
    HeadlessGame g(dir.path());
    Enter(g, dir.path(), Abilities(2, 1, 1), 1, 2, 1, "set int GauntletTotalAbilityPoints 30\n");
    ASSERT_TRUE(g.Run("tap powerButton\nstep 2\nad rewarded fail\ntap freeAbilityPointsButton\nwait 1"));
    EXPECT_EQ(State(g)["settings"]["GauntletTotalAbilityPoints"], 30);
    ASSERT_TRUE(g.Run("ad rewarded success\ntap freeAbilityPointsButton\nwait 1"));
    EXPECT_EQ(State(g)["settings"]["GauntletTotalAbilityPoints"], 130);
    EXPECT_EQ(Text(g, "abilityPointsText"), " ABILITY POINTS: 130");  // the screen's text, leading space and all
}
