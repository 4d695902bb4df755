/*
 * Runs the win and lose panels from opening to leaving: the coins count up, gems and scrap are
 * paid, then the player either declines or watches a video that multiplies the reward. The panels
 * reach the level flow through hooks, which the fixture points at its own counters, so a test sees
 * the coins paid and whether the next level or a retry followed. Time moves only when a test runs
 * frames, which lets it act in the middle of a count. Reported events are collected as text lines
 * and compared with the screen and the stored totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../services/ServicesFixture.h"
#include "scenes/ui/LevelEndPanelsBuilder.h"
#include "scenes/ui/UiFactory.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/CashMultiplier.h"
#include "main_mode/LevelEndScript.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "services/AnalyticsEvent.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDKBehaviour.h"
#include "support/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

// The publisher services and the main reporter survive in the persistent
// scene; the level-end panels are built in a main scene with hooks that
// stand for the level flow: 40 coins earned by hits, 7 scrap from defeated
// spinners and 5 bonus scrap per level.
class LevelEndTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        sdk = &AddServicesObject(dir.path(), random, false);
        // The panels are built when scene 1 loads, so `panels` holds usable pointers only after
        // the load below. The hooks have to be set after that too.
        engine.RegisterScene(1, "Main", [this](eng::Scene& s) {
            panels = LevelEndPanelsBuilder::Build(s, UiFactory::Canvas(s, "PopupCanvas", 10));
        });
        engine.LoadSceneNow(1);
        ui.Install();
        for (LevelEndScript* panel : {panels.win, panels.lose}) {
            panel->hooks.nextLevel = [this] { ++nextLevels; };
            panel->hooks.restart = [this] { ++restarts; };
            panel->hooks.getLevelCoins = [this] { return levelCoins; };
            panel->hooks.setLevelCoins = [this](float c) { levelCoins = c; };
            panel->hooks.levelSpinnerScrap = [] { return 7; };
            panel->hooks.levelBonusScrap = [](int) { return 5; };
        }
        // The coins earned in a level are the total minus the amount stored here: 115 - 75 = 40.
        GameSettings::TempCoinsFloat.Set(75);
        GameSettings::TotalCoinsFloat.Set(115);
        Frames(30);  // past the test group's arrival
        // Discards the events reported during setup, so a test sees only its own.
        Taken();
    }

    // Opens a panel as the level flow does after a fight, with the stored
    // level index as the flow leaves it and the level's completion bonus.
    LevelEndScript& Open(bool win, int levelIndex, int bonus = 1) {
        GameSettings::LevelNoInfinity.Set(levelIndex);
        LevelEndScript& panel = win ? *panels.win : *panels.lose;
        panel.endOfLevelScoreMultiplier = bonus;
        // The panel and its multiplier each keep the bonus, so both must be set before the panel
        // is enabled and starts counting.
        panel.cashMultiplier->endOfLevelScoreMultiplier = bonus;
        panel.SetLevelCompletionBonus(bonus);
        panel.EnablePanel();
        return panel;
    }
    // Time is counted at 60 frames a second. Adding 0.5 rounds to the nearest frame, so a product
    // just under a whole number does not lose one.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Press and release go into separate frames, so the UI sees a complete click. A name that is
    // not on screen returns false without any input, and tests assert on that.
    bool Tap(const std::string& name) {
        const auto centre = ui.CenterOf(name);
        if (!centre) return false;
        engine.input.Queue({eng::PointerEvent::Type::Down, *centre});
        Frames(1);
        engine.input.Queue({eng::PointerEvent::Type::Up, *centre});
        Frames(1);
        return true;
    }
    // Stops the swing over the zone of `angle`, as a player's timing would.
    static void PointAt(CashMultiplier& m, float angle) {
        // The arrow is stopped before the angle is set, as a running swing could move it again.
        // The last call then works out the multiple for the new angle without waiting for a frame.
        m.StopArrow();
        m.arrowAnchor->transform.localEulerAngles.z = angle;
        m.MultiplierArrowAnchorRot();
    }
    std::string Text(const std::string& name) const {
        for (const auto& [n, t] : ui.VisibleTexts())
            if (n == name) return t;
        // The marker tells a hidden text apart from one that is shown but empty.
        return "<hidden>";
    }
    bool Interactable(const std::string& button) const {
        const Strings names = ui.VisibleButtonNames();
        return std::find(names.begin(), names.end(), button) != names.end();
    }
    // Joins the four fields of an event with underscores, so an empty field leaves a bare
    // underscore, as in "level_1_=2". Reading takes the events away, so a call with its result
    // ignored sets a starting point for the next check.
    Strings Events() {
        Strings out;
        for (const auto& e : Taken()) {
            std::string line = e["name"].get<std::string>() + "_" + e["category"].get<std::string>() + "_" +
                               e["element"].get<std::string>() + "_" + e["action"].get<std::string>();
            if (e.contains("value") && !e["value"].is_null()) line += "=" + AnalyticsEvent::ValueText(e["value"].get<double>());
            out.push_back(line);
        }
        return out;
    }

    TempDir dir{"levelend"};
    eng::Random random{5};
    VandrelSDKBehaviour* sdk = nullptr;
    LevelEndPanelsBuilder::Panels panels;
    eng::UiSystem ui{engine};
    // The panels read and write this value through their hooks; it stands for the coins the level
    // flow would pay out.
    float levelCoins = 0;
    int nextLevels = 0, restarts = 0;
};

// From high to low angles the zones give 2, 3, 4 and 5. A boundary belongs to the zone below it,
// so -13.9 still gives 3 and -14 gives 4. From -80 down the previous multiple is kept.
TEST(CashMultiplierZones, AngleSelectsMultiple) {
    struct Case {
        float angle;
        int expected;
    };
    // Previous multiple 2 throughout: at or past -80 it stays.
    for (const Case& c : {Case{80, 2}, Case{32.5f, 2}, Case{32, 3}, Case{0, 3}, Case{-13.9f, 3}, Case{-14, 4},
                          Case{-56.9f, 4}, Case{-57, 5}, Case{-79.9f, 5}, Case{-80, 2}, Case{-150, 2}})
        EXPECT_EQ(CashMultiplier::ZoneMultiplier(c.angle, 2), c.expected) << c.angle;
    // Angles are brought back by a full turn, so 300 becomes -60 and can be compared with the
    // negative zone limits.
    EXPECT_FLOAT_EQ(CashMultiplier::SignedAngle(300), -60);
    EXPECT_FLOAT_EQ(CashMultiplier::SignedAngle(-400), -40);
}

// Indexes divisible by 6 are boss wins, with k the quotient: 12 gives 10 * 2 + 10 = 30. The other
// cases fit 2 plus the quotient, so 5 pays 2 and 7 pays 3.
TEST(LevelEndGems, PerLevelIndexAfterTheWin) {
    // {index after the win, gems}: boss wins pay 10k + 10.
    for (auto [level, gems] : {std::pair{1, 2}, {5, 2}, {6, 20}, {7, 3}, {12, 30}, {0, 10}})
        EXPECT_EQ(LevelEndScript::GemRewardFor(level), gems) << level;
}

TEST_F(LevelEndTest, CountsUpPaysGemsAndScrapAndSwingsOnlyAfterTheCoins) {
    LevelEndScript& win = Open(true, 1);
    EXPECT_EQ(Text("levelEndCoinText"), "0");
    // Half a second falls within the count, so the buttons must still be unavailable and the coins
    // below 40.
    Seconds(0.5f);
    EXPECT_FALSE(Interactable("noThanksButton")) << "no decline while the coins count";
    EXPECT_FALSE(Interactable("coinMultiplierButton"));
    EXPECT_LT(levelCoins, 40);
    Seconds(3);
    EXPECT_FLOAT_EQ(levelCoins, 40);
    EXPECT_EQ(Text("levelEndCoinText"), "40K");
    EXPECT_EQ(Text("levelEndGemText"), "2");
    // The scrap is the hook's 7 from spinners plus the bonus of 5.
    EXPECT_EQ(Text("levelEndScrapText"), "12") << "spinner scrap, then the level bonus";
    EXPECT_EQ(Text("bonusScrapCount"), "5");
    EXPECT_EQ(GameSettings::GauntletTotalGems.Get(), 2);
    EXPECT_EQ(GameSettings::TotalScraps.Get(), 12);
    EXPECT_TRUE(Interactable("coinMultiplierButton"));
    EXPECT_TRUE(win.cashMultiplier->ArrowSwinging());
    EXPECT_EQ(Text("subPannel"), "<hidden>");
    const Strings events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "coin_inflow_level_level_1_win=40"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "diamond_inflow_level_reward_level_1_=2"), events.end());
}

TEST_F(LevelEndTest, DeclineDuringTheCountUpStillPaysTheFullCount) {
    LevelEndScript& lose = Open(false, 2);
    Seconds(0.3f);  // counters started, coins not yet counted
    ASSERT_LT(levelCoins, 40);
    lose.cashMultiplier->NoThanksClicked();
    // The delayed step is called directly, so no time passes in which the count could finish by
    // itself. The full 40 must come from the decline path.
    lose.cashMultiplier->DelayInNext();
    EXPECT_FLOAT_EQ(levelCoins, 40) << "the payout never takes a partial count";
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(nextLevels, 0);
    EXPECT_EQ(GameSettings::GauntletTotalGems.Get(), 0) << "the loss panel only shows gems";
    EXPECT_EQ(GameSettings::TotalScraps.Get(), 7) << "no bonus scrap on the loss panel";
    const Strings events = Events();
    // A loss leaves the stored index at the level just played, so index 2 is reported as level 3.
    EXPECT_NE(std::find(events.begin(), events.end(), "game_action_coin_multiplier_level_3_no_thanks"), events.end());
}

TEST_F(LevelEndTest, BossLevelBonusAppliesOnceAndAWatchedVideoMultipliesCoinsAndGems) {
    LevelEndScript& win = Open(true, 6, 3);
    EXPECT_EQ(Text("levelEndCoinBonusText"), "BONUS 3X");
    EXPECT_EQ(Text("levelEndGemBonusText"), "BONUS 5X");
    Seconds(3);
    CashMultiplier& m = *win.cashMultiplier;
    // The bonus has already turned 40 into 120. If a second showing applied it again, the score
    // would be 360.
    m.ShowCashMultiplier();  // a second showing restarts the swing only
    EXPECT_FLOAT_EQ(m.score, 120);
    EXPECT_FLOAT_EQ(levelCoins, 120);
    // An angle of 50 lies in the zone for 2, so the offer becomes 2 * 120 = 240.
    PointAt(m, 50);
    Seconds(0.5f);
    EXPECT_EQ(Text("lcMultipleTxt"), "x2");
    EXPECT_EQ(Text("lcGetRewardCashTxt"), "240K");
    Events();

    ASSERT_TRUE(Tap("coinMultiplierButton"));
    EXPECT_FALSE(Interactable("noThanksButton"));
    Seconds(2);
    EXPECT_FLOAT_EQ(levelCoins, 240);
    EXPECT_EQ(Text("levelEndCoinText"), "240K");
    // The win has already paid its 20 gems, so the video adds only the difference to twice that
    // amount.
    EXPECT_EQ(GameSettings::GauntletTotalGems.Get(), 40) << "20 for the boss, 20 more for x2";
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(restarts, 0);
    // The lists are compared in order. After a win the stored index has moved on, so the button
    // events name level 6, the level just played, while the video events use the index plus one
    // and name level 7.
    EXPECT_EQ(Events(), (Strings{"game_action_coin_multiplier_level_6_click=2", "rewarded_video_coin_multiplier_level_7_request",
                                 "ad_impression_rewarded_LevelCompleteCash_Admob=0.012", "admob_rewarded_revenue___=0.012",
                                 "coin_inflow_multiplier_level_7_2x=240", "game_action_coin_multiplier_level_6_multiply=2",
                                 "rewarded_video_coin_multiplier_level_7_success", "game_action_ftue_first_ad_0",
                                 "diamond_inflow_level_reward_level_6_=20"}));
}

TEST_F(LevelEndTest, FailedVideoPaysNothingExtraAndRestoresTheControls) {
    LevelEndScript& lose = Open(false, 3);
    Seconds(3);
    EXPECT_EQ(Text("bossFightTxt"), "<hidden>") << "the boss notice is the win panel's";
    CashMultiplier& m = *lose.cashMultiplier;
    PointAt(m, -30);
    Events();

    // With no video available the tap reports the click and the request and nothing more, and the
    // decline button stays usable.
    sdk->network().SetScript(eng::AdKind::Rewarded, eng::AdScript::Unavailable);
    ASSERT_TRUE(Tap("coinMultiplierButton"));
    EXPECT_TRUE(Interactable("noThanksButton")) << "no video: only the reports";
    EXPECT_EQ(Events(), (Strings{"game_action_coin_multiplier_level_4_click=4", "rewarded_video_coin_multiplier_level_4_request"}));

    // Here the video starts but fails. The coins stay at 40 instead of 4 * 40 = 160, the chosen
    // multiple is kept, and the button returns for another try.
    sdk->network().SetScript(eng::AdKind::Rewarded, eng::AdScript::Fail);
    ASSERT_TRUE(Tap("coinMultiplierButton"));
    Seconds(2);
    EXPECT_FLOAT_EQ(levelCoins, 40);
    EXPECT_EQ(m.scoreMultiplier, 4);
    EXPECT_TRUE(Interactable("coinMultiplierButton"));
    EXPECT_EQ(restarts, 0);
    const Strings events = Events();
    // This must stop the test on an empty list, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "rewarded_video_coin_multiplier_level_4_fail");

    ASSERT_TRUE(Tap("noThanksButton"));
    EXPECT_EQ(restarts, 1) << "a loss leads to a retry";
    EXPECT_FLOAT_EQ(levelCoins, 40);
}

TEST_F(LevelEndTest, BossNoticeCountsDownTheLastLevelsBeforeABoss) {
    struct Case {
        int level;
        std::string text;
    };
    // The same panel is enabled again for each case. Index 2 comes right after the notice was
    // shown for 5, so it also checks that an earlier notice is taken down.
    for (const Case& c : {Case{3, "BOSS FIGHT IN  3  LVLS!"}, Case{4, "BOSS FIGHT IN  2  LVLS!"},
                          Case{5, "BOSS FIGHT COMING UP!"}, Case{2, "<hidden>"}, Case{6, "<hidden>"}}) {
        GameSettings::LevelNoInfinity.Set(c.level);
        panels.win->EnablePanel();
        Frames(1);
        EXPECT_EQ(Text("bossFightTxt"), c.text) << c.level;
    }
    EXPECT_FLOAT_EQ(panels.win->bossFightTxt->fontSize, 50);
}

TEST_F(LevelEndTest, TheClaimShowsTheAmountOfTheZoneUnderTheArrowAtOnce) {
    LevelEndScript& win = Open(true, 2);
    Seconds(3);
    CashMultiplier& m = *win.cashMultiplier;
    // The 40 coins times the multiples 2 to 5 give 80, 120, 160 and 200, one angle for each zone.
    for (const auto& [angle, text] : {std::pair{50.0f, "80K"}, {0.0f, "120K"}, {-30.0f, "160K"}, {-70.0f, "200K"}}) {
        PointAt(m, angle);
        EXPECT_EQ(Text("lcGetRewardCashTxt"), text) << angle << " degrees, no frame later";
        EXPECT_EQ(Text("lcMultipleTxt"), "x" + std::to_string(m.scoreMultiplier));
    }
}

TEST_F(LevelEndTest, ALossWithNoCoinsOffersNoVideoShowsNoGemsAndLeadsOnToARetry) {
    // The total equals the stored starting amount, so this level earned 75 - 75 = 0 coins.
    GameSettings::TotalCoinsFloat.Set(75);  // no hit landed
    Open(false, 3);
    Seconds(3);
    EXPECT_EQ(Text("levelEndGemText"), "<hidden>") << "a loss pays no gems";
    EXPECT_EQ(Text("levelEndCoinText"), "0");
    EXPECT_FALSE(Interactable("coinMultiplierButton"));
    EXPECT_FALSE(ui.CenterOf("startRotBtnImg").has_value()) << "the dial offers nothing to multiply";
    EXPECT_EQ(Text("noThanksButtonText"), "TRY AGAIN");
    ASSERT_TRUE(Tap("noThanksButton"));
    EXPECT_EQ(restarts, 1);

    // With coins to multiply the same panel offers the video again.
    GameSettings::TotalCoinsFloat.Set(115);
    // The panel opened with nothing to multiply is opened again, so whatever the first opening hid
    // or relabelled has to be restored.
    Open(false, 3);
    Seconds(3);
    EXPECT_TRUE(Interactable("coinMultiplierButton"));
    EXPECT_EQ(Text("noThanksButtonText"), "NO THANKS");
}

}  // namespace
