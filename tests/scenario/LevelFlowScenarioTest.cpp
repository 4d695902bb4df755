/*
 * Plays whole levels in a headless game, from the board through the fight and the level-end panel
 * to the next board, and checks settings, screens, texts and analytics at each stage. Input goes
 * in as script text through Run, and results come back as JSON from State and Events. Tests read
 * and drop Events just before the stage they examine, so that later searches start with that
 * stage. In each test the TempDir is declared before the game, so the game is destroyed first and
 * its directory outlives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "arena/EnvironmentManager.h"
#include "arena/SpawnPoint.h"
#include "content/BoardLayout.h"
#include "foundation/CameraManager.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/CashMultiplier.h"
#include "main_mode/GameManager.h"
#include "main_mode/ScrapManager.h"
#include "main_mode/LevelEndScript.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Visual.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Returns the first match, or null when there is none. The pointer goes into the caller's vector,
// so the events must be kept in a named variable: passing Events(game) directly would leave it
// dangling.
const json* Find(const std::vector<json>& events, const std::string& category) {
    for (const json& e : events)
        if (e["category"] == category) return &e;
    return nullptr;
}

// Takes a fresh state on each call, which lets StepUntil poll it from a lambda.
bool ScreenShows(HeadlessGame& game, const std::string& screen) { return Contains(game.State()["screens"], screen); }
bool ButtonUsable(HeadlessGame& game, const std::string& button) { return Contains(game.State()["buttons"], button); }

// A missing key reads as 0, so expecting 0 also passes when the key was never stored.
float Stored(HeadlessGame& game, const std::string& key) { return game.State()["settings"].value(key, 0.0f); }

// Starts the main scene on a saved board (slot -> level), after the
// first-merge onboarding, at `levelIndex`.
void StartWithBoard(HeadlessGame& game, const std::map<int, int>& levelBySlot, int levelIndex) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(game.BootToMainScene());
    std::map<int, int> count;
    // A daily reward claimed just now: no daily panel over the board.
    std::string script = std::string(kDailyRewardClaimedNow) + "set int MissionFirstTime 1\nset int LevelNoInfinity " +
                         std::to_string(levelIndex) + "\n";
    for (const auto& [slot, level] : levelBySlot) {
        // Spinners are numbered from 1 within their level, in slot order. The board {0: 3, 1: 3}
        // stores Top3_1 as Top1_0 and Top3_2 as Top1_1.
        const int n = ++count[level];
        script += "set text Top" + std::to_string(level) + "_" + std::to_string(n) + " Top1_" + std::to_string(slot) + "\n";
        // Written again for each spinner of the level; the last write leaves the full count, 2 in
        // that example.
        script += "set int Top" + std::to_string(level) + "_Spinner " + std::to_string(n) + "\n";
    }
    // The scene is loaded only after the settings are written, so it builds its board from them.
    ASSERT_TRUE(game.Run(script + "load 1\nstep 3"));
    Events(game);
}

// Ends a running fight as lost: every player spinner leaves the field.
void DefeatPlayers(HeadlessGame& game) {
    GameManager* gm = GameManager::instance();
    // Loops over a copy, because the body erases from gm->players. Each spinner leaves the list
    // before it is destroyed, so the list never holds a dead pointer.
    for (PlayerSpinner* p : std::vector<PlayerSpinner*>(gm->players)) {
        std::erase(gm->players, p);
        game.app().engine().Destroy(&p->object());
    }
}

// The level-end panel is up and counted: its controls take presses.
void WaitForLevelEnd(HeadlessGame& game, const std::string& panel) {
    // Two waits, because the panel shows before its buttons can be pressed, and a tap in between
    // would be lost to the test.
    ASSERT_TRUE(StepUntil(game, [&] { return ScreenShows(game, panel); }, 40)) << panel << " never showed";
    ASSERT_TRUE(StepUntil(game, [&] { return ButtonUsable(game, "noThanksButton"); }, 5));
}

}  // namespace

TEST(LevelFlowScenario, NewInstallWinsTheFirstLevelDeclinesAndGoesOn) {
    TempDir dir("flow_win");
    HeadlessGame game(dir.path());
    // Buys two spinners and drags the one in slot 0 onto slot 1, which leaves the single level-2
    // spinner the fight below relies on.
    ASSERT_TRUE(game.Run("wait 2\ntap Spawn\ntap Spawn\ndrag 0 1\nstep 20"));
    EXPECT_TRUE(ScreenShows(game, "UnlockBladePanel"));
    ASSERT_TRUE(game.Run("tap BladesPannelCloseButton\nstep 5"));
    Events(game);
    // Read after both purchases, so that whatever the wallet gains later comes from the fight.
    const float walletBeforeFight = Stored(game, "TotalCoinsFloat");

    ASSERT_TRUE(game.Run("tap fightButton\nstep 1"));
    EXPECT_TRUE(GameManager::instance()->fightStartedBool);
    EXPECT_FALSE(game.State()["texts"].contains("levelText"));  // the merge view's interface hides
    EXPECT_TRUE(game.State()["texts"].contains("scrapText"));   // the fight's shows
    EXPECT_EQ(Stored(game, "TempCoinsFloat"), walletBeforeFight);
    const std::vector<json> start = Events(game);
    const json* battleStart = Find(start, "battle_start");
    ASSERT_TRUE(battleStart);
    // Event names count levels from 1 while LevelNoInfinity counts from 0, so index 0 is level_1
    // here.
    EXPECT_EQ((*battleStart)["element"], "level_1");
    EXPECT_EQ((*battleStart)["dimension2"], "2");  // one level-2 spinner
    EXPECT_EQ((*battleStart)["dimension3"], "1");

    // The real fight: a merged level 2 beats the single level-1 enemy.
    WaitForLevelEnd(game, "WinPanel");
    // The next index is already stored while the win panel is still up, before any button is
    // pressed.
    EXPECT_EQ(Stored(game, "LevelNoInfinity"), 1);
    // The price is 15 x index + 15. Index 0 gives 15; the index just stored, 1, would give 30.
    EXPECT_EQ(Stored(game, "SpawnCost"), 15);  // the price of the level just won
    const float hits = Stored(game, "TotalCoinsFloat") - walletBeforeFight;
    EXPECT_GT(hits, 0);
    const std::vector<json> end = Events(game);
    const json* battleEnd = Find(end, "battle_end");
    ASSERT_TRUE(battleEnd);
    EXPECT_EQ((*battleEnd)["action"], "win");
    EXPECT_EQ((*battleEnd)["element"], "level_1");
    const json* levelCoins = Find(end, "level");
    ASSERT_TRUE(levelCoins);
    EXPECT_EQ((*levelCoins)["action"], "win");
    EXPECT_FLOAT_EQ((*levelCoins)["value"].get<float>(), hits);
    // The knocked-out level-1 enemy paid its scrap: its level x the tuning's 2.
    EXPECT_EQ(ScrapManager::instance()->levelTotalSpinnerScrapCount, 2);

    // After a win the scrap upgrade view comes first; its home button leads to the board.
    ASSERT_TRUE(game.Run("tap noThanksButton\nstep 5"));
    ASSERT_TRUE(Contains(game.State()["screens"], "ScrapUpgradeView"));
    ASSERT_TRUE(game.Run("tap scrapHomeButton\nstep 5"));
    // One snapshot serves the checks below, so they all describe the same frame.
    const json s = game.State();
    EXPECT_EQ(s["scene"], 1);
    EXPECT_FALSE(Contains(s["screens"], "WinPanel"));
    EXPECT_EQ(s["settings"]["LevelNoInfinity"], 1);
    EXPECT_FLOAT_EQ(s["settings"]["TotalCoinsFloat"].get<float>(), walletBeforeFight + hits);  // bonus 1, no multiple
    EXPECT_EQ(s["settings"]["ConsecutiveLose"], 0);
    EXPECT_EQ(s["settings"]["CurrentProgressLevel"], 1);
    EXPECT_EQ(s["settings"]["level_0_attempts"], 1);
    EXPECT_EQ(s["settings"]["level_0_wins"], 1);
    EXPECT_EQ(s["settings"]["GauntletTotalGems"], 2);
    EXPECT_EQ(s["texts"]["levelText"], "LEVEL 2");
    EXPECT_EQ(GameManager::instance()->currentLvlcoinCount, 0);
    EXPECT_FALSE(GameManager::instance()->fightStartedBool);
}

TEST(LevelFlowScenario, AWatchedVideoMultipliesTheLevelCoinsByTheArrowsMultiple) {
    TempDir dir("flow_multiply");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {{0, 3}, {1, 3}}, 2);
    ASSERT_TRUE(game.Run("ad rewarded success\nstep 240"));  // past any announcement
    const float walletBeforeFight = Stored(game, "TotalCoinsFloat");
    // A few hits, then the win through the level flow's own path: the
    // line-up follows the board, so a natural win is likely, not certain.
    ASSERT_TRUE(game.Run("tap fightButton\nwait 1"));
    // Skipped when the fight has already ended by itself; the wait for WinPanel then still fails
    // if that end was a loss.
    if (!GameManager::instance()->fightEndedBool) {
        ASSERT_TRUE(GameManager::instance()->EndFightNow(true));
    }
    WaitForLevelEnd(game, "WinPanel");
    const float hits = Stored(game, "TotalCoinsFloat") - walletBeforeFight;
    // The bonus belongs to the level being played, index 2, not to the index 3 that follows.
    const int bonus = UIManager::LevelCompletionBonus(2);
    Events(game);

    ASSERT_TRUE(game.Run("tap coinMultiplierButton"));
    CashMultiplier& multiplier = *UIManager::instance()->winPanel->cashMultiplier;
    // Copied now, because the steps below leave this panel for the next board.
    const int multiple = multiplier.scoreMultiplier;  // the arrow stopped on it
    EXPECT_GE(multiple, 2);
    EXPECT_LE(multiple, 5);
    // The index alone would not do as a condition, since a win stores it while the panel is still
    // up; the panel must have gone as well.
    ASSERT_TRUE(StepUntil(game, [&] { return Stored(game, "LevelNoInfinity") == 3 && !ScreenShows(game, "WinPanel"); }, 5));
    // The multiple applies to the fight's coins, which are already in the wallet. With 10 coins
    // from hits, bonus 1 and multiple 3, the wallet ends 30 above its start, not 40.
    EXPECT_FLOAT_EQ(Stored(game, "TotalCoinsFloat"), walletBeforeFight + hits * static_cast<float>(bonus * multiple));
    const std::vector<json> events = Events(game);
    std::vector<std::string> funnel;
    for (const json& e : events)
        if (e["category"] == "coin_multiplier") funnel.push_back(e["action"]);
    // Compares the whole sequence, so a missing, repeated or misplaced step fails.
    EXPECT_EQ(funnel, (std::vector<std::string>{"click", "request", "multiply", "success"}));
}

TEST(LevelFlowScenario, TheBossLevelIsAnnouncedFoughtAgainstItsBossAndALossRetriesUnannounced) {
    TempDir dir("flow_boss");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {{0, 2}, {1, 2}}, 5);
    EXPECT_TRUE(ScreenShows(game, "BossLevelPanel"));
    const json enemies = game.State()["enemies"];
    ASSERT_EQ(enemies.size(), 1u);  // the first boss stage has one boss
    // A missing flag reads as false, so an enemy without one fails here.
    EXPECT_TRUE(enemies[0].value("boss", false));
    EXPECT_EQ(UIManager::instance()->winPanel->endOfLevelScoreMultiplier, 3);

    // Skipping closes the announcement 0.3 s later; the board is free again.
    ASSERT_TRUE(game.Run("step 30\ntap BossLevelSkipButton\nstep 25"));
    EXPECT_FALSE(ScreenShows(game, "BossLevelPanel"));
    const float walletBeforeFight = Stored(game, "TotalCoinsFloat");
    ASSERT_TRUE(game.Run("tap fightButton\nstep 2"));
    // Must hold before the players are removed, since the loss is meant to come from a running
    // fight.
    ASSERT_TRUE(GameManager::instance()->fightStartedBool);
    Events(game);
    DefeatPlayers(game);
    WaitForLevelEnd(game, "LosePanel");
    EXPECT_EQ(Stored(game, "ConsecutiveLose"), 1);
    // The same price rule at index 5: 75 + 15 = 90.
    EXPECT_EQ(Stored(game, "SpawnCost"), 15 * 5 + 15);
    // The number in this key is not the level index: the fight just lost was at index 5.
    EXPECT_EQ(Stored(game, "level_0_attempts"), 1);
    EXPECT_EQ(Stored(game, "level_0_wins"), 0);
    // An empty board has no highest level and no spinners: 0 and 0.
    const std::vector<json> lost = Events(game);
    const json* battleEnd = Find(lost, "battle_end");
    ASSERT_TRUE(battleEnd);
    EXPECT_EQ((*battleEnd)["action"], "lose");
    EXPECT_EQ((*battleEnd)["dimension2"], "0");
    EXPECT_EQ((*battleEnd)["dimension3"], "0");

    ASSERT_TRUE(game.Run("tap noThanksButton\nstep 5"));
    const json retry = game.State();
    // A loss keeps the index, so the same boss is met again, this time without its panel.
    EXPECT_EQ(retry["settings"]["LevelNoInfinity"], 5);
    EXPECT_FALSE(Contains(retry["screens"], "BossLevelPanel"));
    EXPECT_FLOAT_EQ(retry["settings"]["TotalCoinsFloat"].get<float>(), walletBeforeFight);  // no hits landed
    ASSERT_EQ(retry["enemies"].size(), 1u);
    EXPECT_TRUE(retry["enemies"][0].value("boss", false));
}

TEST(LevelFlowScenario, TheFightButtonDoesNothingWithoutEnemiesAndTheCameraBlendsIn) {
    TempDir dir("flow_guard");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {{0, 1}}, 0);
    GameManager* gm = GameManager::instance();
    // Clearing the list below leaves the enemy objects alone, so putting this copy back makes the
    // same level playable again.
    const std::vector<CharacterBase*> enemies = gm->enemies;
    gm->enemies.clear();
    // Called directly, so the check is on StartFight itself and not on whether the button takes a
    // press.
    gm->StartFight();
    EXPECT_FALSE(gm->fightStartedBool);
    gm->enemies = enemies;
    ASSERT_TRUE(game.Run("tap fightButton\nstep 1"));
    EXPECT_TRUE(gm->fightStartedBool);
    EXPECT_TRUE(CameraManager::instance()->IsBlending());
}

// Every living fighter, and once the camera has blended in the arena's whole
// rim, inside the portrait view below the fight bar.
void ExpectFightOnScreen(const GameManager& gm, bool rimToo) {
    // Built from the current view pose, so a check made during the blend uses the view of that
    // moment.
    const eng::Camera camera(CameraManager::ViewPose());
    const FightCameraFeel& feel = BoardLayout::Shipped().fightCamera;
    auto onScreen = [&](eng::Vec3 at, const char* what) {
        const eng::Vec2 p = camera.WorldToScreen(at).position;
        // Screen y grows downwards, so topClear bounds the top edge; one pixel of slack is allowed
        // there. EXPECT rather than ASSERT lets one call report every fighter that is out of view.
        EXPECT_TRUE(p.x >= 0 && p.x <= 540 && p.y >= feel.topClear - 1 && p.y <= 960)
            << what << " at " << p.x << ", " << p.y;
    };
    for (const PlayerSpinner* p : gm.players) onScreen(p->object().transform.position(), "player spinner");
    for (const CharacterBase* e : gm.enemies) onScreen(e->object().transform.position(), "enemy");
    // During the blend only the fighters are held to the view.
    if (!rimToo) return;
    const BoardLayout& b = BoardLayout::Shipped();
    // Samples the rim every 15 degrees; i = 6 gives a quarter turn, the point one radius from the
    // centre along z.
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * eng::kPi * static_cast<float>(i) / 24;
        onScreen(b.arenaCenter + eng::Vec3{std::cos(a), 0, std::sin(a)} * b.arenaRadius, "rim");
    }
}

TEST(LevelFlowScenario, TheFightKeepsTheRimAndEveryFighterInViewAndTheLastKnockOutSlowsTimeBriefly) {
    TempDir dir("flow_view");
    HeadlessGame game(dir.path(), 3);
    StartWithBoard(game, {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, 8);
    GameManager* gm = GameManager::instance();
    EnvironmentManager* env = EnvironmentManager::instance();
    ASSERT_TRUE(game.Run("tap fightButton"));
    for (SpawnPoint* slot : env->enemyGridPositions)
        EXPECT_FALSE(slot->object().GetComponent<eng::Visual>()->enabled()) << "an empty enemy disc shows in the fight";
    // A reference, so the reads further down see the time scale as it is then.
    eng::Time& time = game.app().engine().time;
    int checked = 0;
    // Looks at every fifth frame and gives up after 3600, so a fight that never ends fails at the
    // assertion below instead of hanging.
    while (gm->fightStartedBool && checked < 60 * 60) {
        game.Run("step 5");
        ExpectFightOnScreen(*gm, !CameraManager::instance()->IsBlending());
        // One bad view is enough; going on could repeat the same failure hundreds of times.
        if (HasFailure()) return;
        checked += 5;
    }
    ASSERT_TRUE(gm->fightEndedBool);
    // Read before any further frame runs, because the slow motion and the shake are both over
    // within the wait below.
    EXPECT_LT(time.timeScale, 1.0f);
    EXPECT_TRUE(CameraManager::instance()->IsShaking());
    ASSERT_TRUE(game.Run("wait 1"));
    EXPECT_FLOAT_EQ(time.timeScale, 1.0f);
    EXPECT_FALSE(CameraManager::instance()->IsShaking());
}
