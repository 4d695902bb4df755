#include <gtest/gtest.h>

#include <string>

#include "main_mode/GameManager.h"
#include "main_mode/SkillCard.h"
#include "main_mode/SkillCaster.h"
#include "main_mode/SkillManager.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

bool Shows(HeadlessGame& game, const char* screen) { return Contains(game.State()["screens"], screen); }
bool CanPress(HeadlessGame& game, const char* button) { return Contains(game.State()["buttons"], button); }

bool Published(const std::vector<json>& events, const std::string& category, const std::string& element) {
    for (const json& e : events)
        if (e.value("category", "") == category && e.value("element", "") == element) return true;
    return false;
}

// A new install after its first boot (which fixes the skill start level at
// index 0), at `levelIndex` with three level-10 spinners, past the first-time
// tutorial.
void StrongBoardAt(HeadlessGame& game, int levelIndex, const std::string& extra = "") {
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run(std::string(kDailyRewardClaimedNow) + "set int MissionFirstTime 1\nset int LevelNoInfinity " + std::to_string(levelIndex) +
                         "\nset text Top10_1 Top1_0\nset text Top10_2 Top1_1\nset text Top10_3 Top1_2\n"
                         "set int Top10_Spinner 3\n" + extra + "load 1\nwait 2"));
    Events(game);
}

// Fights a moment, then wins through the level flow's own win path: the
// line-up follows the board, so a natural win is likely but not certain.
void WinTheFight(HeadlessGame& game) {
    ASSERT_TRUE(StepUntil(game, [&] { return CanPress(game, "fightButton"); }, 10));
    ASSERT_TRUE(game.Run("tap fightButton\nwait 1"));
    if (!GameManager::instance()->fightEndedBool) {
        ASSERT_TRUE(GameManager::instance()->EndFightNow(true));
    }
    ASSERT_TRUE(StepUntil(game, [&] { return GameManager::instance()->fightEndedBool; }, 60));
    ASSERT_TRUE(GameManager::instance()->levelWin);
}

SkillCard& FirstCard() { return *SkillCaster::instance()->skillCards.front(); }

}  // namespace

// A win at level number 5 on a new install offers freeze before the win
// panel; the claimed skill is saved empty before the next level, charges
// only with hits, and its cast freezes every enemy.
TEST(SkillsScenario, FreezeUnlocksAtLevelFiveChargesWithHitsAndFreezesEveryEnemy) {
    TempDir dir("skills_unlock");
    HeadlessGame game(dir.path());
    StrongBoardAt(game, 4, "set int CastAbilityTutorialShowed 1\n");
    WinTheFight(game);
    ASSERT_TRUE(StepUntil(game, [&] { return CanPress(game, "okButton"); }, 5));
    EXPECT_TRUE(Shows(game, "SkillUnlockPanel"));
    EXPECT_FALSE(Shows(game, "WinPanel"));
    EXPECT_TRUE(Published(Events(game), "ability_unlock", "freeze"));
    ASSERT_TRUE(game.Run("tap okButton\nstep 2"));
    EXPECT_TRUE(Shows(game, "WinPanel"));
    EXPECT_FALSE(Shows(game, "SkillUnlockPanel"));
    ASSERT_TRUE(StepUntil(game, [&] { return CanPress(game, "noThanksButton"); }, 10));
    ASSERT_TRUE(game.Run("tap noThanksButton\nstep 5"));
    const json settings = game.State()["settings"];
    EXPECT_EQ(settings.value("freeze", 0), 1);
    EXPECT_EQ(settings.value("freeze_SkillEffects", 0.0f), 1.0f);

    // The next level is a boss level, where hits are few; a medium level's
    // line-up lasts long enough to show the charging: the new card starts
    // empty.
    ASSERT_TRUE(game.Run("set int LevelNoInfinity 9\nload 1\nwait 2"));
    ASSERT_TRUE(StepUntil(game, [&] { return CanPress(game, "fightButton"); }, 10));
    ASSERT_TRUE(game.Run("tap fightButton\nstep 1\ntap freezeCard\nstep 1"));
    EXPECT_FALSE(Published(Events(game), "ability", "freeze"));
    const json unfrozen = game.State()["enemies"];
    for (const json& e : unfrozen) EXPECT_FALSE(e.value("frozen", false));
    ASSERT_TRUE(StepUntil(game, [&] { return FirstCard().Ready(); }, 40)) << "hits never charged the card";
    ASSERT_TRUE(game.Run("tap freezeCard\nstep 1"));
    const json enemies = game.State()["enemies"];
    ASSERT_FALSE(enemies.empty());
    for (const json& e : enemies) EXPECT_TRUE(e.value("frozen", false)) << e.dump();
    EXPECT_TRUE(Published(Events(game), "ability", "freeze"));
    EXPECT_EQ(FirstCard().skillLockPercentage, 1.0f);
}

// Each hit takes 3 x step x the card's multiplier off the missing charge
// (multiplier 1 on the first card): with the shipped step 0.02 the
// seventeenth hit fills the card (0.06 x 17 >= 1). The fill follows at 0.5 a
// second and the card casts only once it shows exactly 0.
TEST(SkillsScenario, ChargeArithmeticAndTheFillThatFollowsIt) {
    TempDir dir("skills_charge");
    HeadlessGame game(dir.path());
    StrongBoardAt(game, 7, "set int freeze 1\nset float freeze_SkillEffects 1\nset int CastAbilityTutorialShowed 1\n");
    ASSERT_TRUE(game.Run("tap fightButton\nstep 1"));
    SkillCaster& caster = *SkillCaster::instance();
    SkillCard& card = FirstCard();
    const float perHit = 3 * SkillManager::GetSkillInfo(SkillTypes::freeze)->GetSkillChargeUpStep(1);
    ASSERT_FLOAT_EQ(perHit, 0.06f);
    for (int hit = 1; hit <= 16; ++hit) caster.ChargeAbilities();
    EXPECT_NEAR(card.skillLockPercentage, 1.0f - 16 * perHit, 1e-4f);
    EXPECT_NEAR(SkillManager::instance()->GetSkillFillAmount(SkillTypes::freeze), card.skillLockPercentage, 1e-6f);
    caster.ChargeAbilities();
    EXPECT_EQ(card.skillLockPercentage, 0.0f);
    // One frame moves the fill by at most 0.5 / 60; not castable until it lands.
    const float before = card.shownFill;
    game.Run("step 1");
    EXPECT_NEAR(before - card.shownFill, 0.5f / 60, 1e-4f);
    EXPECT_FALSE(card.Ready());
    game.Run("tap freezeCard\nstep 1");
    EXPECT_FALSE(Published(Events(game), "ability", "freeze"));
    ASSERT_TRUE(StepUntil(game, [&] { return card.Ready(); }, 3));
    EXPECT_EQ(card.shownFill, 0.0f);
    // Locked cards never charge.
    EXPECT_EQ(caster.skillCards[1]->cardType, SkillCard::CardType::locked);
    EXPECT_EQ(caster.skillCards[1]->skillLockPercentage, 1.0f);
}

// Unlock order: freeze, heal, frenzy, one per win, from the start level on.
TEST(SkillsScenario, OneSkillPerWinInCardOrderCountedFromTheStartLevel) {
    TempDir dir("skills_order");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("set int SkillExperimentStartLevel 3\nload 1\nstep 2"));
    const SkillManager& skills = *SkillManager::instance();
    EXPECT_EQ(skills.SkillToUnlock(6), nullptr);  // level 7 < 3 + 5
    ASSERT_NE(skills.SkillToUnlock(7), nullptr);
    EXPECT_EQ(skills.SkillToUnlock(7)->skillType, SkillTypes::freeze);
    EXPECT_EQ(skills.GetDescription(*SkillManager::GetSkillInfo(SkillTypes::freeze)),
              "Freezes every enemy for <color=#55FF53>2</color> seconds.");
    // Freeze and heal both due: freeze first, heal at the next win.
    EXPECT_EQ(skills.SkillToUnlock(30)->skillType, SkillTypes::freeze);
    ASSERT_TRUE(game.Run("set int freeze 1\nload 1\nstep 2"));
    EXPECT_EQ(SkillManager::instance()->SkillToUnlock(30)->skillType, SkillTypes::heal);
    ASSERT_TRUE(game.Run("set int heal 1\nset int frenzy 1\nload 1\nstep 2"));
    EXPECT_EQ(SkillManager::instance()->SkillToUnlock(30), nullptr);
    // A damaged store: a level above the skill's maximum and a charge out of
    // range are read as the nearest valid values.
    ASSERT_TRUE(game.Run("set int freeze 99\nset float freeze_SkillEffects -4\nload 1\nstep 2"));
    EXPECT_EQ(SkillManager::instance()->GetSkillLevel(SkillTypes::freeze), 1);
    EXPECT_EQ(SkillManager::instance()->GetSkillFillAmount(SkillTypes::freeze), 0.0f);
}

// With exactly one owned skill the first hit of a fight pauses the game
// (its own hold), fills the card in real time, and the cast resumes it.
TEST(SkillsScenario, CastLessonPausesTheFightChargesInRealTimeAndEndsWithTheCast) {
    TempDir dir("skills_lesson");
    HeadlessGame game(dir.path());
    StrongBoardAt(game, 7, "set int freeze 1\nset float freeze_SkillEffects 1\n");
    ASSERT_TRUE(game.Run("tap fightButton"));
    ASSERT_TRUE(StepUntil(game, [&] { return Shows(game, "castAbilityTextPopUp"); }, 20));
    EXPECT_EQ(game.State()["timeScale"], 0.0);
    EXPECT_EQ(game.State()["settings"].value("CastAbilityTutorialShowed", 0), 1);
    ASSERT_TRUE(StepUntil(game, [&] { return FirstCard().Ready(); }, 1)) << "a full card takes 0.5 real seconds";
    EXPECT_EQ(game.State()["timeScale"], 0.0);
    ASSERT_TRUE(game.Run("tap freezeCard\nstep 1"));
    EXPECT_EQ(game.State()["timeScale"], 1.0);
    EXPECT_FALSE(Shows(game, "castAbilityTextPopUp"));
    // Once per install: the next fight has no lesson.
    ASSERT_TRUE(game.Run("load 1\nwait 2\ntap fightButton\nwait 3"));
    EXPECT_FALSE(Shows(game, "castAbilityTextPopUp"));
    EXPECT_EQ(game.State()["timeScale"], 1.0);
}
