/*
 * Seeds the shared game generator, builds small scenes and checks which names and flags reach
 * their texts. The list picker is compared draw by draw with a second generator on the same seed,
 * while the versus screen is run over many seeds to see which entries it uses. There the opponent
 * is chosen when the screen's object becomes active, and CheckName later fills in the player's
 * name from the entry after the opponent's. The last test feeds broken files to the list loaders
 * and checks that the caller's list survives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/NameLists.h"
#include "foundation/GameRandom.h"
#include "foundation/MultiplayerUsername.h"
#include "foundation/RandomNameNew.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiText.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

TEST(RandomNameNewTest, PicksASeededLineRenamesItsObjectAndShowsIt) {
    Engine engine;
    RandomNameNew* picker = nullptr;
    UiText* text = nullptr;
    GameRandom::Seed(7);
    engine.RegisterScene(0, "T", [&](Scene& s) {
        Object& o = s.CreateObject("opponent");
        text = &o.AddComponent<UiText>();
        picker = &o.AddComponent<RandomNameNew>();
        // Mixed line ends and a blank line: the carriage return has to be stripped and the blank
        // skipped to get exactly three names.
        picker->textFile = "Alpha\r\nBravo\n\nCharlie\n";
    });
    engine.LoadSceneNow(0);

    const std::vector<std::string> lines{"Alpha", "Bravo", "Charlie"};
    EXPECT_EQ(picker->names, lines);
    // A second generator on seed 7 predicts the index. It is drawn from once per pick, here and
    // after SetAfterCharacterSelection, so the checks hold only while the picker makes one
    // matching Range(0, 3) draw each time.
    Random reference(7);
    const std::string first = lines[reference.Range(0, 3)];
    EXPECT_EQ(picker->object().name, first);
    EXPECT_EQ(text->text, first);

    picker->SetAfterCharacterSelection();
    EXPECT_EQ(picker->object().name, lines[reference.Range(0, 3)]);

    picker->textFile.clear();  // falls back to the shipped list
    picker->SetAfterCharacterSelection();
    EXPECT_EQ(picker->names.size(), 200u);
    EXPECT_TRUE(Has(picker->names, text->text));
}

class MultiplayerUsernameTest : public ::testing::Test {
protected:
    // The scene callback fills in the screen and its outputs during LoadSceneNow, so the returned
    // reference is valid only after that call. Each text starts as "-", which lets a test tell an
    // untouched text from a written one.
    MultiplayerUsername& Make(std::vector<RandomName> entries) {
        engine.RegisterScene(0, "T", [&](Scene& s) {
            Object& o = s.CreateObject("versus");
            screen = &o.AddComponent<MultiplayerUsername>();
            screen->nameswithflags = entries;
            screen->playerNameText = &s.CreateObject("player").AddComponent<UiText>("-");
            screen->opponentNameText = &s.CreateObject("opponent").AddComponent<UiText>("-");
            screen->opponentFlag = &s.CreateObject("flag").AddComponent<UiText>("-");
        });
        engine.LoadSceneNow(0);
        return *screen;
    }
    // Switching the object off and on makes the screen choose its opponent again, so seed the
    // generator before calling this.
    void Show() {
        screen->object().SetActive(false);
        screen->object().SetActive(true);
    }

    Engine engine;
    MultiplayerUsername* screen = nullptr;
};

// CheckName reads entry rand + 1, so the opponent's index has to stop one short of the end: with
// three entries it is 0 or 1, and "CC" must not appear. The 200 seeds make sure both allowed flags
// turn up.
TEST_F(MultiplayerUsernameTest, OpponentNeverComesFromTheLastEntry) {
    MultiplayerUsername& m = Make({{"AA", {"a1", "a2"}}, {"BB", {"b1"}}, {"CC", {"c1"}}});
    std::set<std::string> flags;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        GameRandom::Seed(seed);
        Show();
        ASSERT_GE(m.rand, 0);
        ASSERT_LE(m.rand, 1);
        EXPECT_EQ(m.opponentFlag->text, m.nameswithflags[m.rand].flag);
        EXPECT_TRUE(Has(m.nameswithflags[m.rand].names, m.opponentNameText->text));
        flags.insert(m.opponentFlag->text);
    }
    EXPECT_EQ(flags, (std::set<std::string>{"AA", "BB"}));
}

TEST_F(MultiplayerUsernameTest, CheckNameUsesTheTypedNameOrOneFromTheNextEntry) {
    MultiplayerUsername& m = Make({{"AA", {"a1"}}, {"BB", {"b1", "b2"}}, {"CC", {"c1"}}});
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        GameRandom::Seed(seed);
        Show();
        // An empty input selects the fallback name. If rand is 0 it must be "b1" or "b2", if rand
        // is 1 it must be "c1".
        m.playerNameInput.clear();
        m.CheckName();
        EXPECT_TRUE(Has(m.nameswithflags[m.rand + 1].names, m.playerNameText->text));
    }
    m.playerNameInput = "Zed";
    m.CheckName();
    EXPECT_EQ(m.playerNameText->text, "Zed");
}

TEST_F(MultiplayerUsernameTest, TooFewEntriesOrNoNamesLogAndLeaveTheTexts) {
    // Cleared before Make, because building the scene already runs the screen's first choice and
    // may log.
    Log::Clear();
    MultiplayerUsername& one = Make({{"AA", {"a1"}}});
    one.CheckName();
    EXPECT_EQ(one.opponentNameText->text, "-");
    EXPECT_EQ(one.playerNameText->text, "-");
    EXPECT_TRUE(Log::Contains("need at least 2 name entries, have 1"));

    // With two entries the index can only be 0, so flag "AA" is still shown although it has no
    // name to go with it. CheckName then looks at entry 1, finds no names there either, and both
    // texts keep their "-".
    one.nameswithflags = {{"AA", {}}, {"BB", {}}};
    Show();
    one.CheckName();
    EXPECT_EQ(one.opponentFlag->text, "AA");
    EXPECT_EQ(one.opponentNameText->text, "-");
    EXPECT_EQ(one.playerNameText->text, "-");
    EXPECT_TRUE(Log::Contains("name entry 1 has no names"));
}

TEST_F(MultiplayerUsernameTest, EmptyListTakesTheShippedEntries) {
    MultiplayerUsername& m = Make({});
    ASSERT_EQ(m.nameswithflags.size(), 8u);
    EXPECT_EQ(m.nameswithflags.front().flag, "US");
    for (const RandomName& entry : m.nameswithflags) EXPECT_FALSE(entry.names.empty()) << entry.flag;
    EXPECT_NE(m.opponentNameText->text, "-");
}

TEST(NameListsTest, BadFilesAreRejectedNamingFileAndField) {
    TempDir dir("names");
    const std::string good = R"({"flag": "US", "names": ["a"]})";
    struct Case {
        std::string text, error;
    };
    // Indexes in the messages count from zero, so [1] is the entry added after the good one, and
    // names[1] is its second name.
    const std::vector<Case> cases = {
        {"[" + good + "]", "nameswithflags.json: (top level): expected a list of at least 2 entries"},
        {"[" + good + R"(, {"flag": "usa", "names": ["b"]}])",
         "nameswithflags.json: [1].flag: 'usa' is not a two-letter country code"},
        {"[" + good + R"(, {"flag": "GB"}])", "nameswithflags.json: [1].names: missing"},
        {"[" + good + R"(, {"flag": "GB", "names": []}])",
         "nameswithflags.json: [1].names: expected a list of at least 1 entries"},
        {"[" + good + R"(, {"flag": "GB", "names": ["b", 3]}])", "nameswithflags.json: [1].names[1]: expected a text"},
        {"[" + good + R"(, {"flag": "GB", "names": ["b", ""]}])", "nameswithflags.json: [1].names[1]: empty text"},
        {"[" + good + R"(, {"flag": "GB", "names": ["b"], "flags": 1}])",
         "nameswithflags.json: [1].flags: unknown field"},
    };
    const auto file = dir / "nameswithflags.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file.
        std::ofstream(file) << c.text;
        std::vector<RandomName> out{{"KEEP", {"x"}}};
        std::string error;
        EXPECT_FALSE(NameLists::LoadNamesWithFlags(file, out, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out.front().flag, "KEEP");
    }
    // Cut off after the comma, this is not valid JSON. Only the file name at the front of the
    // message is compared, not the wording that follows.
    std::ofstream(file) << "[" + good + ",";
    std::vector<RandomName> out;
    std::string error;
    EXPECT_FALSE(NameLists::LoadNamesWithFlags(file, out, error));
    EXPECT_EQ(error.rfind("nameswithflags.json: ", 0), 0u) << error;

    const auto names = dir / "names.txt";
    // The file does not exist yet, so the first call fails on opening. The second finds only blank
    // lines, which count as no names. "keep" has to outlast both failures.
    std::vector<std::string> lines{"keep"};
    EXPECT_FALSE(NameLists::LoadNames(names, lines, error));
    EXPECT_EQ(error.rfind("names.txt: cannot open", 0), 0u) << error;
    std::ofstream(names) << "\r\n\n";
    EXPECT_FALSE(NameLists::LoadNames(names, lines, error));
    EXPECT_EQ(error, "names.txt: (lines): no names");
    EXPECT_EQ(lines, std::vector<std::string>{"keep"});
}

}  // namespace
