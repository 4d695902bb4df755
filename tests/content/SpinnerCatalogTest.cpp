/*
 * Checks the spinner roster, both the shipped one and small generated ones. The helpers build a
 * valid JSON catalogue of any length, write it to a temporary folder and load it. The fault test
 * first proves that such a catalogue loads, then spoils one field at a time and expects the
 * message to name the file and the place. In the JSON a spinner names its upper form, while the
 * loaded template holds that form's index.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/JsonFields.h"
#include "content/SpinnerCatalog.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Builds one valid entry. Only players get a spawnChar block, so last has no effect for enemies.
// Level 2 of 3 gives "Top2" with health 200, damage 40 and upper form "Top3".
json Template(int level, bool player, bool last) {
    // The JSON library turns a braced list into an object when each element is a pair that starts
    // with a string, as here.
    json t = {{"name", (player ? "Top" : "Enemy") + std::to_string(level)},
              {"level", level},
              {"health", 100 * level},
              {"damage", 20 * level},
              {"moveSpeed", 1},
              {"hitReward", 1},
              {"radius", 0.5},
              {"blades", 3},
              {"primary", "#38a0ff"},
              {"secondary", "#ffffff"}};
    if (player) {
        t["spawnChar"] = {{"currentLevel", "Top" + std::to_string(level)}, {"maxForm", last}};
        // The top level has nothing to merge into, so it carries maxForm true and no upperForm
        // key.
        if (!last) t["spawnChar"]["upperForm"] = "Top" + std::to_string(level + 1);
    }
    return t;
}

// Levels run from 1 to count and match the array position plus one. The fault cases depend on
// this: players[2] is level 3.
json Catalogue(int count) {
    json players = json::array(), enemies = json::array();
    for (int l = 1; l <= count; ++l) {
        players.push_back(Template(l, true, l == count));
        enemies.push_back(Template(l, false, l == count));
    }
    return {{"players", players}, {"enemies", enemies}};
}

bool LoadFrom(const TempDir& dir, const json& root, SpinnerCatalog& out, std::string& error) {
    const auto file = dir / "spinners.json";
    // The stream is a temporary and closes at the end of the statement, which flushes the text
    // before Load reads it.
    std::ofstream(file) << root.dump();
    return SpinnerCatalog::Load(file, out, error);
}

}  // namespace

TEST(SpinnerCatalog, ShippedRosterIsAFiftyLevelMergeLadder) {
    const SpinnerCatalog& c = SpinnerCatalog::Shipped();
    ASSERT_EQ(c.PlayerCount(), 50);
    ASSERT_EQ(c.EnemyCount(), 50);
    for (int i = 0; i < 50; ++i) {
        const SpinnerTemplate& t = c.Player(i);
        EXPECT_EQ(t.name, "Top" + std::to_string(i + 1));
        EXPECT_EQ(t.level, i + 1);
        EXPECT_EQ(t.spawnChar.currentLevel, "Top" + std::to_string(i + 1));
        EXPECT_EQ(t.spawnChar.maxForm, i == 49);
        // Index i holds level i + 1, so the next level sits at index i + 1. The last entry, at
        // index 49, has no upper form and reads -1.
        EXPECT_EQ(t.spawnChar.upperForm, i == 49 ? -1 : i + 1);
        EXPECT_EQ(c.Enemy(i).level, i + 1);
        // The first level has no lower neighbour to compare with.
        if (i == 0) continue;
        // One merge of two spinners must beat keeping them: close to double.
        const SpinnerTemplate& below = c.Player(i - 1);
        // If the level below has 100 health, this one needs more than 170, against the 200 that
        // the two unmerged spinners have together.
        EXPECT_GT(t.health, below.health * 1.7f) << t.name;
        EXPECT_GT(t.damage, below.damage * 1.7f) << t.name;
        EXPECT_GE(t.radius, below.radius) << t.name;
        EXPECT_GE(t.blades, below.blades) << t.name;
    }
    // Neighbouring levels never share a colour, so each level is recognisable.
    for (int i = 1; i < 50; ++i) EXPECT_NE(c.Player(i).primary, c.Player(i - 1).primary) << i;
    // Look-ups are clamped to the list.
    EXPECT_EQ(c.Player(-3).level, 1);
    // Index 70 is brought back to 49, which is level 50, just as -3 above becomes index 0.
    EXPECT_EQ(c.Enemy(70).level, 50);
}

TEST(SpinnerCatalog, FaultyContentIsRejectedNamingFileAndField) {
    TempDir dir("catalog");
    SpinnerCatalog loaded;
    std::string error;
    ASSERT_TRUE(LoadFrom(dir, Catalogue(3), loaded, error)) << error;
    // Index 1 is "Top2", whose upper form "Top3" is stored as index 2.
    EXPECT_EQ(loaded.Player(1).spawnChar.upperForm, 2);

    struct Case {
        const char* label;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // The duplicate name is blamed on the second entry that uses it, and the misspelled key is
    // reported at its entry. "Top3" exists but is still refused as the upper form of "Top1", since
    // a merge must climb exactly one level.
    const std::vector<Case> cases = {
        {"bad colour", [](json& j) { j["players"][1]["primary"] = "blue"; }, "players[1].primary"},
        {"level out of place", [](json& j) { j["players"][2]["level"] = 7; }, "players[2].level"},
        {"name with underscore", [](json& j) { j["players"][0]["name"] = "Top_1"; }, "players[0].name"},
        {"unknown upper form", [](json& j) { j["players"][0]["spawnChar"]["upperForm"] = "Top9"; },
         "players[0].spawnChar.upperForm"},
        {"upper form skips a level", [](json& j) { j["players"][0]["spawnChar"]["upperForm"] = "Top3"; },
         "players[0].spawnChar.upperForm"},
        {"last is not the max form",
         [](json& j) {
             // An existing name is given as the upper form, so the entry does not fail merely for
             // lacking one.
             j["players"][2]["spawnChar"]["maxForm"] = false;
             j["players"][2]["spawnChar"]["upperForm"] = "Top1";
         },
         "players[2].spawnChar"},
        {"bad category", [](json& j) { j["players"][1]["spawnChar"]["currentLevel"] = "Top77"; },
         "players[1].spawnChar.currentLevel"},
        {"typo field", [](json& j) { j["enemies"][0]["helth"] = 3; }, "enemies[0]"},
        {"negative health", [](json& j) { j["enemies"][1]["health"] = -5; }, "enemies[1].health"},
        {"duplicate name", [](json& j) { j["enemies"][1]["name"] = "Enemy1"; }, "enemies[1].name"},
    };
    for (const Case& c : cases) {
        // A fresh catalogue for every case keeps one fault from leaking into the next.
        json root = Catalogue(3);
        c.spoil(root);
        SpinnerCatalog out;
        // The string is shared by all cases; a message left from the previous one could otherwise
        // satisfy the checks below.
        error.clear();
        EXPECT_FALSE(LoadFrom(dir, root, out, error)) << c.label;
        EXPECT_NE(error.find("spinners.json"), std::string::npos) << c.label << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.label << ": " << error;
    }
}
