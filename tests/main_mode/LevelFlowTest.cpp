/*
 * Checks the rules around one main-mode level: completion bonus, progress strip, merge summary,
 * coin wallet, enemy health bar and scrap. The shared pattern is to load a level index, build the
 * component under test through the fixture's factory, set its inputs by hand and read its public
 * fields. Managers and GameSettings are reached through global access points, so values a test
 * depends on are set before the call it checks. The layout test calls static functions and needs
 * no level.
 */
#include <gtest/gtest.h>

#include "EnemySideFixture.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/LevelProgressionFiller.h"
#include "main_mode/LevelProgressionUI.h"
#include "main_mode/ScrapManager.h"
#include "main_mode/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

using Kind = LevelProgressionUI::NodeKind;
using State = LevelProgressionUI::NodeState;

class LevelFlowTest : public EnemySideFixture {
protected:
    // Builds an object with one T on it and runs a frame, so the component has been through an
    // engine tick before the test touches it. The pointer is filled inside the Instantiate
    // callback, which must have run by the return. The caller gets a reference, not ownership.
    template <class T>
    T& Make(const char* name) {
        T* made = nullptr;
        engine_.Instantiate(name, [&made](eng::Object& o) { made = &o.AddComponent<T>(); });
        engine_.Frame(1.0f / 60);
        return *made;
    }
};

}  // namespace

TEST_F(LevelFlowTest, LevelKindsAndTheirCompletionBonus) {
    LoadMain(0);
    // Index 10 is the first listed hard, 5 and 41 are boss levels.
    const struct {
        int level, bonus;
        bool hard;
    } cases[] = {{0, 1, false}, {4, 1, false}, {10, 2, true}, {5, 3, false}, {41, 3, false}};
    // Indices 4 and 10 share the fifth place of a six-level cycle (10 mod 6 = 4), yet of the two
    // just 10 is hard. Boss levels pay 3 and do not count as hard.
    for (const auto& c : cases) {
        EXPECT_EQ(UIManager::LevelCompletionBonus(c.level), c.bonus) << c.level;
        EXPECT_EQ(UIManager::IsHardLevel(c.level), c.hard) << c.level;
    }
}

TEST_F(LevelFlowTest, TheStripShowsIndex41AsTheSixthNodeOfItsCycle) {
    LoadMain(41);
    auto& strip = Make<LevelProgressionUI>("strip");
    strip.SetProgressionUI();
    // 41 mod 6 = 5, so the strip covers indices 36 to 41 and the five before the current one are
    // done.
    for (int n = 0; n < 5; ++n) EXPECT_EQ(strip.shownStates[static_cast<size_t>(n)], State::completed) << n;
    EXPECT_EQ(strip.shownStates[5], State::current);
    EXPECT_EQ(strip.shownKinds[5], Kind::boss);
    EXPECT_EQ(strip.shownKinds[4], Kind::hard);

    LoadMain(2);
    auto& again = Make<LevelProgressionUI>("strip2");
    again.SetProgressionUI();
    EXPECT_EQ(again.shownStates[1], State::completed);
    EXPECT_EQ(again.shownStates[2], State::current);
    EXPECT_EQ(again.shownStates[3], State::unplayed);
    EXPECT_EQ(again.shownKinds[5], Kind::boss);
    EXPECT_EQ(again.shownKinds[4], Kind::normal);
}

TEST_F(LevelFlowTest, NodesSpreadAcrossTheStripFromItsLeftEdge) {
    EXPECT_FLOAT_EQ(LevelProgressionUI::NodeSize(Kind::boss).y, 99.9f);
    EXPECT_FLOAT_EQ(LevelProgressionUI::GlowScale(Kind::hard), 1.6f);
    const auto centres = LevelProgressionUI::NodeCentres(
        {Kind::normal, Kind::normal, Kind::normal, Kind::normal, Kind::hard, Kind::boss}, 420);
    // The six widths sum to 332.4, so five gaps share 420 - 332.4 = 87.6, or 17.52 each. Positions
    // count from the strip's middle, with the left edge at -210. Both checked steps add the width
    // of the node being left plus one gap: -187.5, then -124.98.
    const float gap = (420 - (4 * 45 + 66 + 86.4f)) / 5;
    EXPECT_FLOAT_EQ(centres[0], -210 + 22.5f);
    EXPECT_FLOAT_EQ(centres[1], centres[0] + 45 + gap);
    EXPECT_NEAR(centres[5], centres[4] + 66 + gap, 1e-4);
}

TEST_F(LevelFlowTest, TheBattleBoardSummary) {
    LoadMain(0);
    auto& reporter = Make<SpinnerMergeEventManager>("reporter");
    // Distinct levels come out ascending, with their counts at the same positions: 3 occurs twice,
    // so the third count is 2.
    reporter.SpinnerEvent({3, 1, 3, 2});
    EXPECT_EQ(reporter.levelPropertiesString, "1,2,3");
    EXPECT_EQ(reporter.countString, "1,1,2");
    EXPECT_EQ(SpinnerMergeEventManager::FindMaxInt(reporter.levelPropertiesString), 3);
    EXPECT_EQ(SpinnerMergeEventManager::CalculateSum(reporter.countString), 4);
    // An empty board replaces the previous summary, and both helpers must return 0 when there are
    // no numbers.
    reporter.SpinnerEvent({});
    EXPECT_EQ(reporter.levelPropertiesString, "");
    EXPECT_EQ(SpinnerMergeEventManager::FindMaxInt(reporter.levelPropertiesString), 0);
    EXPECT_EQ(SpinnerMergeEventManager::CalculateSum(reporter.countString), 0);
}

TEST_F(LevelFlowTest, LeavingTheLevelStoresTheWalletAtFightStartPlusTheLevelReward) {
    LoadMain(0);
    GameManager& gm = *GameManager::instance();
    GameSettings::TempCoinsFloat.Set(75);
    GameSettings::TotalCoinsFloat.Set(115);  // hits added 40 during the fight
    gm.coinCount = 115;
    gm.currentLvlcoinCount = 120;  // 40 counted, x3 claimed
    // The sum starts from the 75 held at fight start: 75 + 120 = 195. Adding the reward to the
    // current 115 would pay the 40 counted coins twice.
    gm.AddMoneyInEnd();
    EXPECT_FLOAT_EQ(GameSettings::TotalCoinsFloat.Get(), 195);
    EXPECT_FLOAT_EQ(gm.coinCount, 195);
    EXPECT_EQ(GameSettings::FirstFail.Get(), 1);
}

TEST_F(LevelFlowTest, TheEnemyBarDrainsToEmptyAtTheLastHitOneBarASecond) {
    LoadMain(0);
    GameManager& gm = *GameManager::instance();
    auto& filler = Make<LevelProgressionFiller>("filler");
    eng::UiImage* fill = nullptr;
    engine_.Instantiate("fill", [&fill](eng::Object& o) { fill = &o.AddComponent<eng::UiImage>(); });
    fill->fillAmount = 1;
    filler.fill = fill;
    auto& enemy = Make<EnemySpinner>("enemy");
    enemy.health = 80;
    gm.enemies = {&enemy};
    filler.baseTotalHealth = 80;
    enemy.health = 0;
    filler.UpdateProgressionFiller();
    // The target is the share of health lost, (80 - 0) / 80 = 1, whereas fillAmount is what
    // remains.
    EXPECT_FLOAT_EQ(filler.target, 1);
    // Thirty frames are half a second, so a full bar is half drained; the tolerance is just over
    // one frame's step of 1/60.
    for (int i = 0; i < 30; ++i) engine_.Frame(1.0f / 60);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    gm.enemies.clear();
}

TEST_F(LevelFlowTest, ScrapOfTheLevel) {
    LoadMain(3);
    auto& scrap = Make<ScrapManager>("scrap");
    auto& enemy = Make<EnemySpinner>("enemy");
    enemy.level = 2;
    EXPECT_EQ(ScrapManager::ScrapOf(enemy), 4);  // level x the tuning's 2
    scrap.EmitPartical(enemy);
    EXPECT_EQ(scrap.levelTotalSpinnerScrapCount, 4);
    EXPECT_EQ(ScrapManager::GetTotalLevelScrapReward(3), 15);
    // Scrap from kills and the level's own reward add up: 4 + 15.
    EXPECT_EQ(scrap.GetTotalScrapReward(), 19);
}
