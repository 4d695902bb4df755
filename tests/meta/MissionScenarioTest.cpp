#include <gtest/gtest.h>

#include <string>

#include "meta/BinaryStringRecord.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "support/GameProcess.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

json Mission(const json& state, const std::string& kind) {
    for (const json& m : state["missions"])
        if (m["kind"] == kind) return m;
    return json::object();
}

float Wallet(const json& state) { return state["settings"].value("TotalCoinsFloat", 0.0f); }

const json* Find(const std::vector<json>& events, const std::string& name, const std::string& category) {
    for (const json& e : events)
        if (e.value("name", "") == name && e.value("category", "") == category) return &e;
    return nullptr;
}

// A new install: two purchases and their merge, then the second level, where
// the missions button shows.
void MergeThenOpenMissions(HeadlessGame& game) {
    ASSERT_TRUE(game.Run("wait 2\ntap Spawn\ntap Spawn\ndrag 0 1\nstep 20"));
    const json merge = Mission(game.State(), "Merge");
    EXPECT_EQ(merge["progress"], 1);
    EXPECT_EQ(merge["target"], 1);
    EXPECT_EQ(merge["state"], "active");
    ASSERT_TRUE(game.Run("tap BladesPannelCloseButton\nset int LevelNoInfinity 1\nload 1\nwait 1"));
    Events(game);
    ASSERT_TRUE(game.Run("tap MissionButton"));
    ASSERT_TRUE(Contains(game.State()["screens"], "ChallengePanel"));
    // The press reports that the marker of a claimable mission was showing.
    const std::vector<json> pressed = Events(game);
    const json* click = Find(pressed, "game_action", "hud_click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->value("value", 0.0), 1.0);
}


}  // namespace

TEST(MissionScenario, AMergeCompletesTheFirstMissionAndItsClaimPaysFifty) {
    TempDir dir("missions_claim");
    HeadlessGame game(dir.path());
    MergeThenOpenMissions(game);
    const float before = Wallet(game.State());
    ASSERT_TRUE(game.Run("tap missionSlot0Claim\nwait 2"));
    const json after = game.State();
    EXPECT_FLOAT_EQ(Wallet(after), before + 50);
    const auto events = Events(game);
    const json* earned = Find(events, "coin_inflow", "missions");
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->value("value", 0), 50);
    EXPECT_EQ(Mission(after, "Merge")["state"], "done");
    EXPECT_EQ(Mission(after, "Merge")["target"], 7);
    EXPECT_EQ(Mission(after, "Watch")["state"], "active");  // the freed slot takes the next waiting mission
}

TEST(MissionScenario, ProgressSurvivesAKillAndARestart) {
    TempDir dir("missions_kill");
    const std::string args = "--headless --data-dir " + dir.path().string();
    const GameProcess first = GameProcess::Run(args, "wait 2\ntap Spawn\ntap Spawn\ndrag 0 1\nkill\n");
    ASSERT_TRUE(first.exited) << first.err;
    const GameProcess second = GameProcess::Run(args, "wait 2\nstate\nquit\n");
    const json state = json::parse(second.out.substr(second.out.find('{')));
    EXPECT_EQ(Mission(state, "Merge")["progress"], 1);
}

TEST(MissionScenario, ASkipPaysOnlyForAWatchedVideo) {
    TempDir dir("missions_skip");
    HeadlessGame game(dir.path());
    MergeThenOpenMissions(game);
    const float before = Wallet(game.State());
    ASSERT_TRUE(game.Run("ad rewarded fail\ntap missionSlot1Skip\nwait 4"));
    EXPECT_FLOAT_EQ(Wallet(game.State()), before);
    EXPECT_EQ(Mission(game.State(), "Kill")["target"], 3);
    ASSERT_TRUE(game.Run("ad rewarded success\ntap missionSlot1Skip\nwait 4"));
    const json after = game.State();
    // Kill at position 1 on level index 1: 60 + 30 x (1 + 0) + 20.
    EXPECT_FLOAT_EQ(Wallet(after), before + 110);
    EXPECT_EQ(Mission(after, "Kill")["target"], 6);
    EXPECT_EQ(Mission(after, "Kill")["state"], "done");
    const auto events = Events(game);
    const json* skipped = Find(events, "coin_inflow", "missions");
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->value("action", ""), "skipped");
}

// The mission file follows the commit rule: written at the end of the frame
// that changed the list, whole, with the copy before it kept; untouched by
// frames that change nothing.
TEST(MissionScenario, TheFileIsWrittenOnlyByFramesThatChangeTheList) {
    TempDir dir("missions_commit");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.Run("wait 2\nset float TotalCoinsFloat 1000\nload 1\nwait 1\ntap Spawn\ntap Spawn\ndrag 0 1"));
    const auto bytes = eng::ReadFile(dir / "Challenges_0.pso");
    ASSERT_TRUE(bytes.has_value());
    std::string text, error;
    ASSERT_TRUE(BinaryStringRecord::Unwrap(*bytes, text, error)) << error;
    EXPECT_EQ(json::parse(text)["Challenges"][0]["ProgressQuantity"], 1);
    // A second change keeps the first file as the last-good copy.
    ASSERT_TRUE(game.Run("step 20\ntap BladesPannelCloseButton\ntap Spawn\ntap Spawn\nstep 5"));
    const json board = game.State()["board"];
    std::vector<int> ones;
    for (const json& s : board)
        if (s["level"] == 1) ones.push_back(s["slot"].get<int>());
    ASSERT_EQ(ones.size(), 2u);
    ASSERT_TRUE(game.Run("drag " + std::to_string(ones[1]) + " " + std::to_string(ones[0])));
    const auto previous = eng::ReadFile(dir / "Challenges_0.pso.last-good");
    ASSERT_TRUE(previous.has_value());
    EXPECT_EQ(*previous, *bytes);
    const size_t writes = eng::Counters().writes;
    ASSERT_TRUE(game.Run("step 30"));
    EXPECT_EQ(eng::Counters().writes, writes) << "idle frames wrote a file";
    // A scene load hands the unchanged list back: no write, so the copy
    // before it is still the last-good one.
    ASSERT_TRUE(game.Run("load 1\nwait 1"));
    const auto afterLoad = eng::ReadFile(dir / "Challenges_0.pso.last-good");
    ASSERT_TRUE(afterLoad.has_value());
    EXPECT_EQ(*afterLoad, *bytes) << "the unchanged list was written again";
}
