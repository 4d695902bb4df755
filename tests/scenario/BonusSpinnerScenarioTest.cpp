#include <gtest/gtest.h>

#include <string>

#include "main_mode/BonusSpinners.h"
#include "support/GameProcess.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

int Published(const std::vector<json>& events, const std::string& name) {
    int n = 0;
    for (const json& e : events) n += e.value("name", "") == name;
    return n;
}

// Level index 2 (offers start there), past the first-time tutorial, only
// level 1 reached (the first merge reaches a new level: an occasion), with
// `spinners` level-1 spinners on slots 0 .. spinners - 1.
std::string BoardScript(int spinners) {
    std::string s = std::string(kDailyRewardClaimedNow) + "set int MissionFirstTime 1\nset int Spinner 0\nset int LevelNoInfinity 2\nset float TotalCoinsFloat 5\n";
    for (int i = 0; i < spinners; ++i)
        s += "set text Top1_" + std::to_string(i + 1) + " Top1_" + std::to_string(i) + "\n";
    return s + "set int Top1_Spinner " + std::to_string(spinners) + "\nload 1\nwait 2\n";
}

}  // namespace

// A merge on a full board: the offer finds no slot, so nothing is placed or
// reported, and it stays ready for the next occasion.
TEST(BonusSpinnerScenario, AFullBoardGetsNoOfferNoReportAndStaysReady) {
    TempDir dir("bonus_full");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run(BoardScript(12)));
    Events(game);
    BonusSpinners& bonus = *BonusSpinners::instance();
    // An occasion on a full board.
    bonus.SpinnersMergedNewSpinnerUnlocked();
    ASSERT_TRUE(bonus.spawnCoroutineCalled);
    game.Run("wait 2");
    EXPECT_TRUE(game.State()["bonusOffer"].is_null());
    EXPECT_EQ(Published(Events(game), "bonus_spinnermerge"), 0);
    EXPECT_TRUE(bonus.bonusSpinnerReadyToSpawn);
    EXPECT_FALSE(bonus.PlaceOffer());
    // The next merge (a new level) frees a slot and gets its offer.
    ASSERT_TRUE(game.Run("drag 1 0\nwait 2\ntap BladesPannelCloseButton\nstep 2"));
    const json offer = game.State()["bonusOffer"];
    ASSERT_FALSE(offer.is_null());
    EXPECT_EQ(offer["slot"], 1);
    EXPECT_EQ(Published(Events(game), "bonus_spinnermerge"), 1);
}

// A level started after a loss offers a spinner after a short wait; a scene
// load inside that wait ends it unfired, and the reloaded level (still after
// a loss) starts its own instead of being refused for the rest of the run.
TEST(BonusSpinnerScenario, ASceneLoadInsideTheOffersWaitLeavesTheNextLevelItsOffer) {
    TempDir dir("bonus_reload");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run(BoardScript(2) + "set int ConsecutiveLose 1\nload 1\nstep 10\nload 1\nwait 3"));
    EXPECT_FALSE(game.State()["bonusOffer"].is_null());
}

// A claimed offer (video success) joins the board and is on disk with the
// claim; an unclaimed one goes when its time is up; a failed video leaves it.
TEST(BonusSpinnerScenario, ClaimedOfferSurvivesAKillAndAnUnclaimedOneExpires) {
    TempDir dir("bonus_claim");
    const std::string data = "--headless --data-dir " + (dir / "data").string();
    const std::string claim = BoardScript(2) +
                              "drag 1 0\nwait 1\ntap BladesPannelCloseButton\nstep 2\nad rewarded fail\ntap bonusClaimButton\nwait 1\nstate\n"
                              "ad rewarded success\ntap bonusClaimButton\nwait 1\nstate\nkill\n";
    const GameProcess first = GameProcess::Run(data, "wait 1\n" + claim);
    std::vector<json> states;
    std::istringstream lines(first.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') states.push_back(json::parse(line));
    ASSERT_EQ(states.size(), 2u) << first.err;
    EXPECT_FALSE(states[0]["bonusOffer"].is_null()) << "a failed video leaves the offer";
    EXPECT_TRUE(states[1]["bonusOffer"].is_null());
    ASSERT_EQ(states[1]["board"].size(), 2u);
    EXPECT_EQ(states[1]["board"][1]["slot"], 1);

    const GameProcess restarted = GameProcess::Run(data, "wait 2\nstate\nquit\n");
    const json after = json::parse(restarted.out.substr(restarted.out.find('{')));
    EXPECT_EQ(after["board"], states[1]["board"]);

    HeadlessGame game(dir / "expiry");
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run(BoardScript(2) + "drag 1 0\nwait 1"));
    const json offer = game.State()["bonusOffer"];
    ASSERT_FALSE(offer.is_null());
    game.Run("wait " + std::to_string(offer["secondsLeft"].get<float>() + 0.2f));
    EXPECT_TRUE(game.State()["bonusOffer"].is_null());
    EXPECT_EQ(game.State()["board"].size(), 1u);
}
