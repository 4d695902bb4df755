/*
 * Plays the main mode's board in a headless game through script lines (taps, drags, raw pointer
 * events, waits) and checks what the player and the save would show. Most tests begin with
 * StartWithBoard, which writes a save, loads the main scene on it and then drains output, events
 * and sounds, so that later counts cover only the test's own actions. Results are read back from
 * the state's JSON, from stored settings, and from the live managers and slots. Slots are counted
 * from 0 and levels from 1, while the stored spawn level is an index from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "foundation/CameraManager.h"
#include "arena/BoardDrag.h"
#include "arena/BoardReport.h"
#include "arena/BoardRules.h"
#include "arena/EnvironmentManager.h"
#include "foundation/GameServices.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Counts exact clip names since the last ClearPlayed, so the result is a running total within a
// test: after one refused drop it is 1 and stays 1 until another.
int PlayedCount(const std::string& clip) {
    const auto& played = GameServices::audio().Played();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

// Writes a saved board (level per slot, several per level allowed) and
// starts the main scene on it, as a returning player would.
void StartWithBoard(HeadlessGame& game, const std::map<int, int>& levelBySlot, const std::string& extra = "") {
    // A fatal assertion needs a function returning void and leaves only this helper, not the test
    // that called it; the test then carries on with whatever was set up.
    ASSERT_TRUE(game.BootToMainScene());
    std::map<int, int> count;
    std::string script = "set int MissionFirstTime 1\n";
    for (const auto& [slot, level] : levelBySlot) {
        // The n-th spinner of a level is stored as Top<level>_<n> with its slot as the value, and
        // the count key is rewritten each time. For {{0, 3}, {5, 3}} this gives Top3_1 = Top1_0,
        // Top3_2 = Top1_5 and a final Top3_Spinner of 2.
        const int n = ++count[level];
        script += "set text Top" + std::to_string(level) + "_" + std::to_string(n) + " Top1_" + std::to_string(slot) + "\n";
        script += "set int Top" + std::to_string(level) + "_Spinner " + std::to_string(n) + "\n";
    }
    // The extra lines come after the board's, so they can override a count written above, and
    // before the load, so the scene starts with them. They must end with a newline, since the load
    // command is appended directly.
    ASSERT_TRUE(game.Run(script + extra + "load 1\nstep 3"));
    game.TakeOutput();
    Events(game);
    GameServices::audio().ClearPlayed();
}

// The value is returned as JSON text: a string keeps its quotes, a whole float reads like "2.0"
// and an integer like "15". Expected values have to be written the same way.
std::string Setting(HeadlessGame& game, const std::string& key) {
    const json s = game.State()["settings"];
    return s.contains(key) ? s[key].dump() : "absent";
}

// Projects through the game's own view pose, so a scripted pointer lands where the player would
// see the object.
eng::Vec2 ScreenOf(eng::Vec3 world) { return eng::Camera(CameraManager::ViewPose()).WorldToScreen(world).position; }

std::string PointerLine(const char* kind, eng::Vec2 p) {
    return std::string("pointer ") + kind + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The index is not checked; tests here stay within the twelve slots, 0 to 11.
SpawnPoint& Slot(int i) { return *EnvironmentManager::instance()->playerGridPositions[static_cast<size_t>(i)]; }

// Another mode's board over the same cells: any two fighters merge, and the
// merge is refused after it is recorded, so the dragged one goes home.
class AnyPairMerges : public eng::Component, private BoardRules {
public:
    // The drag calls back into this object through BoardRules. The base is private, yet *this
    // converts to it here because the conversion happens inside the class.
    BoardDrag drag{*this};
    std::vector<std::pair<eng::Component*, SpawnPoint*>> merges, placed;

    // The drag gets its frames only through these two forwards, so it needs both to follow the
    // pointer and finish a drop.
    void Update() override { drag.Update(engine().input); }
    void LateUpdate() override { drag.LateUpdate(engine().input); }

private:
    bool BoardInputBlocked() const override { return false; }
    eng::Component* Draggable(eng::Object& hit) override { return hit.GetComponent<PlayerSpinner>(); }
    void Lifted(eng::Component&) override {}
    void Released() override {}
    // Every pair counts as equal whatever the levels, so a drop on a taken cell should reach Merge
    // where the main mode would refuse it.
    Pair Compare(const eng::Component&, const eng::Component&) const override { return Pair::SameLevel; }
    void Refused(bool) override {}
    void Placed(eng::Component& fighter, SpawnPoint& cell) override { placed.push_back({&fighter, &cell}); }
    // What is recorded is the fighter standing on the cell, not the dragged one.
    eng::Component* Merge(eng::Component&, eng::Component& onCell, SpawnPoint& cell) override {
        merges.push_back({&onCell, &cell});
        return nullptr;
    }
};

}  // namespace

TEST(BoardScenario, FirstSessionBuysTwiceMergesAndTheBoardSurvivesARestart) {
    TempDir dir("first");
    {
        HeadlessGame game(dir.path());
        // The second purchase lands in slot 1, so dragging slot 0 onto slot 1 leaves a single
        // level 2 spinner there.
        ASSERT_TRUE(game.Run("wait 2\ntap Spawn\ntap Spawn\ndrag 0 1"));
        const json s = game.State();
        EXPECT_EQ(Board(game), (std::map<int, int>{{1, 2}}));
        EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 38);  // 75 - 15 - 22
        // The price goes 15, 22, 33: half as much again, rounded down, after each purchase.
        EXPECT_EQ(s["settings"]["SpawnCost"], 33);
        EXPECT_EQ(s["settings"]["Top2_Spinner"], 1);
        EXPECT_TRUE(s["settings"]["Top2_1"].get<std::string>().ends_with("_1"));
        // A level that no longer has a spinner loses its count key altogether; it is not stored as
        // 0.
        EXPECT_FALSE(s["settings"].contains("Top1_Spinner"));
        EXPECT_EQ(s["texts"]["coinText"], "38K");
        EXPECT_EQ(s["texts"]["spawnCostText"], "33K");
        EXPECT_EQ(s["settings"]["Spinner"], 1);
        EXPECT_TRUE(Contains(s["buttons"], "fightButton"));  // shown by the first merge

        std::vector<std::string> onboarding;
        for (const json& e : Events(game))
            if (e["category"] == "ftue") onboarding.push_back(e["element"].get<std::string>() + ":" + e["action"].get<std::string>());
        EXPECT_EQ(onboarding, (std::vector<std::string>{"first_spawn:1", "second_spawn:2", "first_merge:3", "spinner_unlock:4"}));
        // The first game quits and leaves scope before the second opens the same directory, so the
        // second can know the board only from what was stored.
        game.Run("quit");
    }
    HeadlessGame again(dir.path());
    ASSERT_TRUE(again.Run("wait 2"));
    EXPECT_EQ(Board(again), (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(again.State()["board"][0]["health"], 190);
    // Onboarding steps are once per install.
    ASSERT_TRUE(again.Run("tap Spawn"));
    // The purchase after the restart does send events, but none of them may be an onboarding step.
    for (const json& e : Events(again)) EXPECT_NE(e["category"], "ftue") << e.dump();
}

TEST(BoardScenario, EveryRowOfTheDropTable) {
    TempDir dir("drops");
    HeadlessGame game(dir.path());
    // The layout has one case for each drop: equal levels in 0, 1 and 8, a different level in 2,
    // and two last-level spinners in 3 and 4. Spinner 5 marks level 5 as already reached, so a
    // merge to level 2 is no new record.
    StartWithBoard(game, {{0, 1}, {1, 1}, {2, 2}, {3, 50}, {4, 50}, {8, 1}}, "set int Spinner 5\n");
    const std::map<int, int> start = Board(game);

    // Own slot: back home, no failed-merge sound.
    ASSERT_TRUE(game.Run("drag 0 0"));
    EXPECT_EQ(Board(game), start);
    // Nothing has been refused yet; the next drop must raise this count to exactly 1.
    EXPECT_EQ(PlayedCount("FailedMerge"), 0);

    // Another level: back home with the failed-merge sound.
    ASSERT_TRUE(game.Run("drag 0 2"));
    EXPECT_EQ(Board(game), start);
    EXPECT_EQ(PlayedCount("FailedMerge"), 1);
    EXPECT_EQ(Slot(0).charOnPoint->object().transform.position().x, Slot(0).object().transform.position().x);
    // The refusal shows on the spinner too: its look shakes, its body stays home.
    const auto* refused = dynamic_cast<const PlayerSpinner*>(Slot(0).charOnPoint);
    ASSERT_TRUE(refused && refused->modelTop);
    // The shake is looked for right after the drop, while the tween is still running. Half a
    // second later the model must be back at offset 0, so a refusal leaves no lasting shift.
    EXPECT_TRUE(game.app().engine().tweens.IsTweeningTarget(refused->modelTop));
    ASSERT_TRUE(game.Run("wait 0.5"));
    EXPECT_FLOAT_EQ(refused->modelTop->transform.localPosition.x, 0.0f);

    // Two last-level spinners: nothing merges, the fight button and the spinner shake.
    ASSERT_TRUE(game.Run("drag 3 4"));
    EXPECT_EQ(Board(game), start);
    EXPECT_TRUE(game.app().engine().tweens.IsTweening(UIManager::kGoShakeId));
    // Both spinners are of level 50, the highest there is. The slots keep their occupants, so slot
    // 3 can still be read for its model.
    EXPECT_TRUE(game.app().engine().tweens.IsTweeningTarget(
        dynamic_cast<const PlayerSpinner*>(Slot(3).charOnPoint)->modelTop));

    // A free slot: placed and renamed after it, and saved.
    ASSERT_TRUE(game.Run("drag 0 6"));
    EXPECT_EQ(Board(game)[6], 1);
    EXPECT_EQ(Board(game).count(0), 0u);
    // The number after the underscore in the object's name is the slot, so a move from 0 to 6 has
    // to rename it.
    EXPECT_EQ(Slot(6).charOnPoint->object().name, "Top1_6");
    EXPECT_TRUE(Slot(0).CheckIfAvaliable());

    // A merge below the highest level reached: only the merge sound.
    ASSERT_TRUE(game.Run("drag 6 1"));
    // The level 1 spinner just moved to slot 6 joins the one in slot 1, which becomes level 2.
    EXPECT_EQ(Board(game)[1], 2);
    EXPECT_EQ(PlayedCount("Merge"), 1);
    EXPECT_EQ(PlayedCount("LevelUp"), 0);
    EXPECT_EQ(Setting(game, "Spinner"), "5");
    const std::vector<json> events = Events(game);
    // Exactly one event since the setup: neither the refused drops nor the plain move to a free
    // slot sent anything.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["category"], "spinner_merge");
    EXPECT_EQ(events[0]["element"], "spinner_2");

    // Released over the gap between tiles after hovering only its own slot:
    // the last slot found is its own, so it goes back.
    const eng::Vec3 from = Slot(8).object().transform.position();
    // The midpoint of slots 8 and 9 lies over neither tile. The pointer is held there for four
    // frames before release, so the drag has time to look for a slot and find no new one.
    const eng::Vec3 gap = (from + Slot(9).object().transform.position()) * 0.5f;
    ASSERT_TRUE(game.Run(PointerLine("down", ScreenOf(from)) + "step 1\n" + PointerLine("move", ScreenOf(gap)) +
                         "step 4\n" + PointerLine("up", ScreenOf(gap)) + "step 1"));
    EXPECT_EQ(Board(game)[8], 1);
    EXPECT_EQ(Slot(8).charOnPoint->object().transform.position().x, from.x);
    // The drag must also be fully over: nothing selected and the placement grid hidden.
    EXPECT_FALSE(GameManager::instance()->board.selected());
    EXPECT_FALSE(EnvironmentManager::instance()->placementGrid->activeSelf());
}

TEST(BoardScenario, PickingHighlightsMergePartnersUntilRelease) {
    TempDir dir("highlight");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {{0, 3}, {5, 3}, {7, 3}, {2, 4}});
    // Counts the highlights switched on at this moment; the tests call it before and after
    // release.
    auto shown = [] {
        int n = 0;
        for (eng::Object* h : EnvironmentManager::instance()->highlights) n += h->activeSelf() ? 1 : 0;
        return n;
    };
    const eng::Vec2 at = ScreenOf(Slot(0).object().transform.position());
    ASSERT_TRUE(game.Run(PointerLine("down", at) + "step 2"));
    // Slots 5 and 7 hold the same level as the picked spinner in slot 0, which makes 2. The level
    // 4 in slot 2 gets no highlight, and neither does the picked one's own slot.
    EXPECT_EQ(shown(), 2);
    // A picked spinner is drawn at 1.3 times its size; release must bring it back to exactly 1.
    EXPECT_NEAR(GameManager::instance()->board.selected()->object().transform.localScale.x, 1.3f, 1e-5f);
    ASSERT_TRUE(game.Run(PointerLine("up", at) + "step 1"));
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Slot(0).charOnPoint->object().transform.localScale.x, 1.0f);

    // Press and release within one frame: nothing stays picked up.
    ASSERT_TRUE(game.Run(PointerLine("down", at) + PointerLine("up", at) + "step 1\nstep 1"));
    EXPECT_FALSE(GameManager::instance()->board.selected());
    EXPECT_EQ(Slot(0).charOnPoint->object().transform.localScale.x, 1.0f);
    EXPECT_EQ(shown(), 0);
}

TEST(BoardScenario, PricesRiseWithEachPurchaseAndAFullBoardRefusesSilently) {
    TempDir dir("prices");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {}, "set float TotalCoinsFloat 1000\n");
    std::vector<std::string> prices;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(game.Run("tap Spawn"));
        // Read after the tap, so each entry is the price of the next purchase: the first tap pays
        // 15 and leaves 22.
        prices.push_back(Setting(game, "SpawnCost"));
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"22", "33", "49", "73", "109"}));
    // The five taps pay 192 in all and leave 808.0. The last price in the list, 109, has not been
    // paid.
    EXPECT_EQ(Setting(game, "TotalCoinsFloat"), std::to_string(1000 - 15 - 22 - 33 - 49 - 73) + ".0");

    std::map<int, int> full;
    // Fills all twelve slots with levels 1 to 5 in turn, so there is no free slot for a purchase
    // even though the wallet could pay.
    for (int i = 0; i < 12; ++i) full[i] = 1 + i % 5;
    StartWithBoard(game, full, "set float TotalCoinsFloat 1000\n");
    // The price is read instead of written out because the purchases above have already raised it;
    // only its staying the same matters.
    const std::string price = Setting(game, "SpawnCost");
    ASSERT_TRUE(game.Run("tap Spawn"));
    EXPECT_EQ(Setting(game, "SpawnCost"), price);
    EXPECT_EQ(Setting(game, "TotalCoinsFloat"), "1000.0");
    // Silent means no event and no spawn sound, on top of the unchanged price and wallet.
    EXPECT_TRUE(Events(game).empty());
    EXPECT_EQ(PlayedCount("SpinnerSpawned"), 0);
}

// Near the ceilings of price and wallet (the top of a long game): each
// purchase and each payment stores a value its range check reads back
// unchanged, so both hold at their ceilings without a warning, and the fight
// still starts.
TEST(BoardScenario, PriceAndWalletAtTheirCeilingsStayThereAndTheFightStillStarts) {
    TempDir dir("ceiling");
    HeadlessGame game(dir.path());
    // Six slots are taken, which leaves room for the three purchases below and gives the nine
    // spinners checked later.
    StartWithBoard(game, {{0, 50}, {1, 50}, {2, 50}, {3, 50}, {4, 47}, {5, 45}},
                   std::string(kDailyRewardClaimedNow) +
                       "set int LevelNoInfinity 105\nset int SpawnBlade 41\n"
                       "set float TotalCoinsFloat 1000000000000\nset int SpawnCost 700000000\n");
    std::vector<std::string> prices;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.Run("tap Spawn"));
        prices.push_back(Setting(game, "SpawnCost"));
    }
    // Half as much again on 700,000,000 would be 1,050,000,000, so the very first purchase already
    // reaches the ceiling of 1,000,000,000.
    EXPECT_EQ(prices, (std::vector<std::string>{"1000000000", "1000000000", "1000000000"}));
    // The three purchases pay 0.7, 1 and 1 thousand million. Near 1e12 neighbouring floats are
    // 65,536 apart, so the comparison has to allow for rounding.
    EXPECT_FLOAT_EQ(game.State()["settings"]["TotalCoinsFloat"].get<float>(), 1e12f - 0.7e9f - 2e9f);
    EXPECT_EQ(game.State()["board"].size(), 9u);
    // The wallet is 2.7 thousand million short of its ceiling: the first payment leaves a gap of
    // 0.7, and the second goes over and must be cut to 1e12.
    GameManager::instance()->AddMoney(2'000'000'000);  // a win's coins, more than the wallet has room for
    GameManager::instance()->AddMoney(2'000'000'000);
    ASSERT_TRUE(game.Run("step 2"));
    EXPECT_FLOAT_EQ(game.State()["settings"]["TotalCoinsFloat"].get<float>(), 1e12f);
    EXPECT_EQ(eng::Log::Count("Stored value out of range"), 0);

    ASSERT_TRUE(Contains(game.State()["buttons"], "fightButton"));
    ASSERT_TRUE(game.Run("tap fightButton"));
    EXPECT_TRUE(GameManager::instance()->fightStartedBool);
    // The fight's start also stores the wallet under this second key, which has to hold the
    // ceiling value as well.
    EXPECT_FLOAT_EQ(game.State()["settings"]["TempCoinsFloat"].get<float>(), 1e12f);
}

TEST(BoardScenario, BuyButtonsFollowTheWalletAndTheVideoOfferFillsForGroupsTwoAndThree) {
    TempDir dir("buttons");
    HeadlessGame game(dir.path(), 1, 1);
    // The first price is 15, so 14 coins are one short: the video offer stands in for the buy
    // button until the coin below arrives.
    StartWithBoard(game, {}, "set float TotalCoinsFloat 14\n");
    json s = game.State();
    EXPECT_FALSE(Contains(s["buttons"], "Spawn"));
    EXPECT_TRUE(Contains(s["buttons"], "SpawnRV"));
    GameManager::instance()->AddMoney(1);  // a hit reward
    // No step is run after the payment, so the buttons have to change with AddMoney itself and not
    // on a later frame.
    s = game.State();
    EXPECT_TRUE(Contains(s["buttons"], "Spawn"));
    EXPECT_FALSE(Contains(s["buttons"], "SpawnRV"));
    EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 15);

    TempDir dir2("buttons2");
    HeadlessGame grouped(dir2.path(), 1, 2);
    StartWithBoard(grouped, {}, "set float TotalCoinsFloat 3\n");
    grouped.Run("step 1");
    EXPECT_FALSE(Contains(grouped.State()["buttons"], "SpawnRV")) << "locked while the bar fills";
    // After one frame the offer is still locked; 1.1 seconds later the bar has filled, the button
    // can be tapped and the slider is hidden.
    ASSERT_TRUE(grouped.Run("wait 1.1"));
    EXPECT_TRUE(Contains(grouped.State()["buttons"], "SpawnRV"));
    EXPECT_FALSE(UIManager::instance()->spawnRVSlider->object().activeSelf());
}

TEST(BoardScenario, RewardedPurchasePlacesOneSpinnerOnlyOnSuccessAndNeverCharges) {
    TempDir dir("rv");
    HeadlessGame game(dir.path(), 1, 1);
    // Two coins can't pay the price of 15, so a spinner on the board can only have come from the
    // video.
    StartWithBoard(game, {}, "set float TotalCoinsFloat 2\n");
    ASSERT_TRUE(game.Run("ad rewarded success\ntap SpawnRV\nwait 3"));
    EXPECT_EQ(Board(game), (std::map<int, int>{{0, 1}}));
    EXPECT_EQ(Setting(game, "TotalCoinsFloat"), "2.0");
    EXPECT_EQ(Setting(game, "SpawnCost"), "15");
    std::vector<std::string> actions;
    for (const json& e : Events(game)) actions.push_back(e["name"].get<std::string>() + ":" + e["action"].get<std::string>());
    // The full list fixes the order too: the click comes first, and the purchase is reported
    // before the video's success.
    EXPECT_EQ(actions, (std::vector<std::string>{"game_action:buy_click", "rewarded_video:request", "ad_impression:Admob",
                                                 "admob_rewarded_revenue:", "game_action:buy", "rewarded_video:success",
                                                 "game_action:0"}));

    ASSERT_TRUE(game.Run("ad rewarded fail\ntap SpawnRV"));
    bool noticeShown = false;
    // Steps one frame at a time and stops at the first frame that shows the notice, so the test
    // depends neither on when it appears nor on how long it stays. It gives up after 240 frames.
    for (int frame = 0; frame < 240 && !noticeShown; ++frame) {
        game.Run("step 1");
        noticeShown = UIManager::instance()->spawnRVNoInternetText->object().activeSelf();
    }
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(Board(game).size(), 1u);
    bool failReported = false;
    // The flag gathers over all events, since the failure is reported among others.
    for (const json& e : Events(game)) failReported |= e["name"] == "rewarded_video" && e["action"] == "fail";
    EXPECT_TRUE(failReported);

    std::map<int, int> full;
    for (int i = 0; i < 12; ++i) full[i] = 2;
    StartWithBoard(game, full, "set float TotalCoinsFloat 2\n");
    ASSERT_TRUE(game.Run("ad rewarded success\ntap SpawnRV\nwait 3"));
    // The video succeeds here as well, but with twelve slots taken there is nowhere to place a
    // spinner, and none may be replaced or added.
    EXPECT_EQ(Board(game).size(), 12u);
}

TEST(BoardScenario, SaveFormatListsEachLevelInRosterOrder) {
    TempDir dir("save");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {{0, 1}, {2, 3}, {5, 3}});
    // The restored save would already match most of these checks; the drag makes the game write
    // the keys itself.
    ASSERT_TRUE(game.Run("drag 0 7"));  // any move rewrites the save
    EXPECT_EQ(Setting(game, "Top3_Spinner"), "2");
    // Entries of a level are numbered from 1 in slot order here: slot 2 is the first level 3
    // spinner and slot 5 the second.
    EXPECT_EQ(Setting(game, "Top3_1"), "\"Top1_2\"");
    EXPECT_EQ(Setting(game, "Top3_2"), "\"Top1_5\"");
    EXPECT_EQ(Setting(game, "Top1_Spinner"), "1");
    EXPECT_EQ(Setting(game, "Top1_1"), "\"Top1_7\"");
    EXPECT_EQ(Setting(game, "Top2_Spinner"), "absent");
    // The result is an index from 0, so the level 3 spinners give 2.
    EXPECT_EQ(SpinnerManager::instance()->GetHighestSpinnerOnBoard(), 2);
}

TEST(BoardScenario, RestoreDropsLowLevelsTakenSlotsAndCorruptEntriesLoggingThemOnce) {
    TempDir dir("restore");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    // Cleared before the restore, so that the counts below don't include messages from the first
    // boot.
    eng::Log::Clear();
    // The helper writes Top4_1 for slot 4 with a count of 1; the extra lines raise the count to 6
    // and add five entries that can't be placed: a slot that isn't a number, slot 40 on a board of
    // twelve, a slot already taken, plain junk, and a name without a number.
    StartWithBoard(game, {{0, 1}, {1, 2}, {3, 3}, {4, 4}},
                   "set int SpawnBlade 2\n"
                   "set int Top4_Spinner 6\n"
                   "set text Top4_2 Top1_x\nset text Top4_3 Top1_40\nset text Top4_4 Top1_3\n"
                   "set text Top4_5 junk\nset text Top4_6 Top1_\n");
    // Slot 4 from Top4_1; Top4_4 names slot 3, already taken by the Top3.
    EXPECT_EQ(Board(game), (std::map<int, int>{{3, 3}, {4, 4}}));
    // All corrupt entries share one log message, so the count is 1 and not one per entry.
    EXPECT_EQ(eng::Log::Count("Board save: dropped entries"), 1);
    EXPECT_TRUE(eng::Log::Contains("Top4_2=\"Top1_x\""));
    EXPECT_TRUE(eng::Log::Contains("Top4_3=\"Top1_40\""));
    // A well-formed entry whose slot is taken is dropped too, but it is not listed among the
    // corrupt ones.
    EXPECT_FALSE(eng::Log::Contains("Top4_4="));
    // Levels 1 and 2 lie below the spawn level: dropped as designed, but said.
    EXPECT_TRUE(eng::Log::Contains("dropped 2 saved spinners below the spawn level 2"));
    // Nothing is saved by a restore: the dropped entries are still stored.
    EXPECT_EQ(Setting(game, "Top1_Spinner"), "1");
    // Levels from the spawn level up: one Top3 and six Top4 entries.
    EXPECT_EQ(SpinnerManager::instance()->GetSavedSpinners(), 7);
}

TEST(BoardScenario, RestorePlacesWithoutTheOffsetAndMovesUseIt) {
    TempDir dir("offset");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    // Both offsets differ from zero in x and z, so using one by mistake shows in the position.
    // They are set before the board is loaded and must still hold after it, as the checks on the
    // moved spinner rely on them.
    Slot(2).offset = {0.2f, 0, 0.1f};
    Slot(3).offset = {-0.15f, 0, 0.05f};
    StartWithBoard(game, {{2, 1}});
    const eng::Vec3 restored = Slot(2).charOnPoint->object().transform.position();
    EXPECT_FLOAT_EQ(restored.x, Slot(2).object().transform.position().x);
    ASSERT_TRUE(game.Run("drag 2 3"));
    const eng::Vec3 moved = Slot(3).charOnPoint->object().transform.position();
    // The move applies the offset of the slot it lands on: slot 3's -0.15 and 0.05, not the values
    // of slot 2 it came from.
    EXPECT_FLOAT_EQ(moved.x, Slot(3).object().transform.position().x - 0.15f);
    EXPECT_FLOAT_EQ(moved.z, Slot(3).object().transform.position().z + 0.05f);
}

TEST(BoardScenario, SpawnLevelUpgradeStopsAtTheLastTemplate) {
    TempDir dir("upgrade");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {}, "set int SpawnBlade 48\n");
    // An empty board has no highest spinner and answers -1, which keeps it apart from index 0, a
    // level 1 spinner.
    EXPECT_EQ(SpinnerManager::instance()->GetHighestSpinnerOnBoard(), -1);
    SpinnerManager::instance()->UpgradeSpawnSpinner();
    EXPECT_EQ(Setting(game, "SpawnBlade"), "49");
    // Index 49 is the last template, level 50, so a second upgrade must leave the stored value
    // alone.
    SpinnerManager::instance()->UpgradeSpawnSpinner();
    EXPECT_EQ(Setting(game, "SpawnBlade"), "49");
    // The scene is loaded again so that the purchase works from the stored index; index 49 has to
    // give a level 50 spinner.
    ASSERT_TRUE(game.Run("set float TotalCoinsFloat 100\nload 1\nstep 3\ntap Spawn"));
    EXPECT_EQ(Board(game), (std::map<int, int>{{0, 50}}));
}

TEST(BoardScenario, TheArenaDragFollowsTheLoadedModesRulesAndReport) {
    TempDir dir("arena");
    HeadlessGame game(dir.path());
    StartWithBoard(game, {{0, 1}, {1, 3}});
    // The main mode is switched off first. Otherwise its own drag would answer the same pointer
    // and apply its rules next to the new ones.
    GameManager::instance()->SetEnabled(false);
    auto& other = game.app().engine().activeScene()->CreateObject("OtherBoard").AddComponent<AnyPairMerges>();
    // Both occupants are remembered before any drag, so that later checks can tell which fighter
    // stands where by identity.
    eng::Component* light = Slot(0).charOnPoint;
    eng::Component* heavy = Slot(1).charOnPoint;
    const float homeX = light->object().transform.position().x;

    // Levels 1 and 3 would go home in the main mode; this mode's rule merges them.
    ASSERT_TRUE(game.Run("drag 0 1"));
    ASSERT_EQ(other.merges.size(), 1u);
    // The recorded fighter is the one on the target cell. As the merge was refused, the dragged
    // one must be back at its old position and still registered in slot 0.
    EXPECT_EQ(other.merges[0].first, heavy);
    EXPECT_EQ(other.merges[0].second, &Slot(1));
    EXPECT_EQ(light->object().transform.position().x, homeX);
    EXPECT_EQ(Slot(0).charOnPoint, light);

    ASSERT_TRUE(game.Run("drag 0 2"));
    ASSERT_EQ(other.placed.size(), 1u);
    EXPECT_EQ(other.placed[0].first, light);
    // A drop on a free cell changes hands completely: slot 2 holds the fighter, slot 0 is free,
    // and the drag has let go.
    EXPECT_EQ(Slot(2).charOnPoint, light);
    EXPECT_TRUE(Slot(0).CheckIfAvaliable());
    EXPECT_FALSE(other.drag.selected());

    // The state's board reads the cells through the reader the mode gives.
    BoardReport::SetReader([](const eng::Component& onCell, BoardReport::Cell& out) {
        // Returning false tells the report that this reader doesn't know the occupant; for a
        // spinner it gives made-up values no real fighter here has.
        if (!dynamic_cast<const PlayerSpinner*>(&onCell)) return false;
        out = {42, 7.5f};
        return true;
    });
    const json board = game.State()["board"];
    ASSERT_EQ(board.size(), 2u);
    // Slot 1 holds a level 3 spinner, so a reported 42 can only come from the reader. The other
    // entry is slot 2, where the light one was placed.
    EXPECT_EQ(board[0], (json{{"slot", 1}, {"level", 42}, {"health", 7.5}}));
    EXPECT_EQ(board[1]["slot"], 2);
}

// A new player who never merges still finds the way to the fight.
TEST(BoardScenario, ANewPlayerWhoDoesNotMergeStillGetsTheFightButton) {
    TempDir dir("firstfight");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    // One purchase at 15 leaves 60 of the 75 starting coins, enough for a second at 22. The player
    // could still make a pair, so the button is held back at first.
    ASSERT_TRUE(game.Run("tap Spawn\nwait 2"));
    EXPECT_FALSE(Contains(game.State()["buttons"], "fightButton")) << "the first merge shows it, as before";
    // Together with the wait above, about nine seconds pass without a merge before the button has
    // to be there.
    ASSERT_TRUE(game.Run("wait 7"));
    EXPECT_TRUE(Contains(game.State()["buttons"], "fightButton")) << "a player who has not merged is never stuck";

    // With no pair on the board and no coins for another, it shows at once.
    TempDir poor("firstfight_poor");
    HeadlessGame broke(poor.path());
    ASSERT_TRUE(broke.BootToMainScene());
    // With the price at 900 and 60 coins left, the single spinner can't get a partner, so two
    // frames must be enough and no waiting time applies.
    ASSERT_TRUE(broke.Run("tap Spawn\nset int SpawnCost 900\nstep 2"));
    EXPECT_TRUE(Contains(broke.State()["buttons"], "fightButton"));
}
