/*
 * Tests the catalogue that describes each analytics event and checks composed events against it.
 * Single patterns are tried first, then whole events are looked up in the shipped catalogue, and
 * finally faulty files are loaded to see which field the error names. A lookup answers with
 * matching rows or with a text saying what differs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/AnalyticsCatalogue.h"
#include "support/TempDir.h"

namespace {

// A helper that returns a value cannot use ASSERT, so a failed load is reported and the catalogue
// is returned as it is. Tests built on it then fail further on.
AnalyticsCatalogue Shipped() {
    AnalyticsCatalogue c;
    std::string error;
    EXPECT_TRUE(AnalyticsCatalogue::Load(std::filesystem::path(SPINNERS_CONTENT_DIR) / "analytics_events.json", c, error))
        << error;
    return c;
}

}  // namespace

TEST(AnalyticsCatalogue, PatternsMatchTheComposedTexts) {
    // A bar separates alternatives, and text outside braces must match literally. {ability},
    // {battle} and {any} accept an empty text, while {text} and {int} need at least one character.
    // An empty pattern fits only an empty text.
    const struct {
        const char* pattern;
        const char* text;
        bool fits;
    } cases[] = {
        {"{chapter}", "chapter_1_3", true},   {"{chapter}", "chapter_1_4", false}, {"{chapter}", "chapter__1", false},
        {"{level}", "level_12", true},        {"{level}", "level_", false},        {"{level}", "wave_3", false},
        {"win|lose", "lose", true},           {"win|lose", "loss", false},         {"{int}x", "5x", true},
        {"{int}x", "x", false},               {"{ability}", "", true},             {"{ability}", "freeze_2", true},
        {"{ability}", "freeze", false},       {"{text}_level", "freeze_level", true}, {"{text}_level", "_level", false},
        {"{battle}", "battle_active", true},  {"{battle}", "", true},              {"{battle}", "active", false},
        {"{int}_{int}|Number out of range", "95_100", true}, {"{int}_{int}|Number out of range", "Number out of range", true},
        {"{text}_v{text}", "Linux_v1.0.0", true}, {"", "", true},                  {"", "x", false},
        {"{any}", "", true},                  {"{text}", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticsCatalogue::Pattern::Parse(c.pattern).Fits(c.text), c.fits) << c.pattern << " / " << c.text;
    // A placeholder nobody knows and a brace that is never closed are both errors at parse time,
    // not patterns that simply match nothing.
    EXPECT_THROW(AnalyticsCatalogue::Pattern::Parse("{levels}"), std::invalid_argument);
    EXPECT_THROW(AnalyticsCatalogue::Pattern::Parse("level_{int"), std::invalid_argument);
}

// What the check tells about an event: the row it is, or what differs.
TEST(AnalyticsCatalogue, FindNamesTheRowOrTheDifference) {
    const AnalyticsCatalogue c = Shipped();
    // Name, category, element and action select the row. The dimensions are checked only against a
    // row found that way, so a mistake in them is reported with the row's operation.
    const nlohmann::json battle = {{"name", "game_action"}, {"category", "battle_start"}, {"element", "level_5"},
                                   {"action", "start"},      {"dimension1", "medium"},     {"dimension2", "4"},
                                   {"dimension3", "3"}};
    auto match = c.Find(battle);
    // Asserted so that the index in the next line is valid.
    ASSERT_EQ(match.rows.size(), 1u);
    EXPECT_EQ(match.rows[0]->operation, "BattleStarted");

    // Each variant starts from a copy of the good event and changes one thing, so the problem text
    // can have only one cause.
    nlohmann::json missing = battle;
    missing.erase("dimension3");
    EXPECT_NE(c.Find(missing).problem.find("BattleStarted: dimension3 missing"), std::string::npos);
    nlohmann::json wrongTier = battle;
    wrongTier["dimension1"] = "medium-ish";
    EXPECT_NE(c.Find(wrongTier).problem.find("dimension1 \"medium-ish\""), std::string::npos);
    nlohmann::json unknown = battle;
    unknown["action"] = "begin";
    // One wrong part among the four means there is no row to compare with, so the answer names no
    // operation.
    EXPECT_EQ(c.Find(unknown).problem, "no row has these four parts");

    // All four parts fit a row here, but that row also requires a value, which this event does not
    // carry.
    const nlohmann::json sound = {{"name", "game_action"}, {"category", "hud_click"}, {"element", "sound_toggle"},
                                  {"action", "click"}};
    EXPECT_NE(c.Find(sound).problem.find("value missing"), std::string::npos);
    const AnalyticsCatalogue::Row* step = c.FindOperation("FTUE_FirstSpawn");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->once, AnalyticsCatalogue::Once::install);
    EXPECT_EQ(c.FindOperation("GauntletUEFeatureEnter")->once, AnalyticsCatalogue::Once::iteration);
}

TEST(AnalyticsCatalogue, BadFilesNameTheField) {
    TempDir dir("analytics_catalogue");
    // Kept without its braces so that a case can append one more field to a row that is otherwise
    // valid.
    const std::string row = R"("operation": "A", "reporter": "main", "name": "n", "category": "c", "element": "e", "action": "a")";
    // Each text has a single fault, from an empty list to an unknown word. The last holds the same
    // row twice, and the second one, events[1], is blamed for the repeated operation.
    const struct {
        std::string text;
        const char* field;
    } cases[] = {
        {R"({"events": []})", "events"},
        {"{\"events\": [{" + row + ", \"once\": \"daily\"}]}", "events[0].once"},
        {"{\"events\": [{" + row + ", \"unit\": \"Hours\"}]}", "events[0].unit"},
        {"{\"events\": [{" + row + ", \"dimensions\": [null, null, null, \"x\"]}]}", "events[0].dimensions"},
        {R"({"events": [{"operation": "A", "reporter": "main", "name": "n", "category": "{levels}", "element": "e", "action": "a"}]})",
         "events[0].category"},
        {R"({"events": [{"operation": "A", "reporter": "side", "name": "n", "category": "c", "element": "e", "action": "a"}]})",
         "events[0].reporter"},
        {"{\"events\": [{" + row + "}, {" + row + "}]}", "events[1].operation"},
    };
    for (const auto& c : cases) {
        const auto file = dir / "analytics_events.json";
        // The same file is overwritten for each case, and the temporary stream closes it before
        // the load.
        std::ofstream(file) << c.text;
        AnalyticsCatalogue out;
        std::string error;
        EXPECT_FALSE(AnalyticsCatalogue::Load(file, out, error)) << c.text;
        // The colon after the field pins the whole name: "events:" is not satisfied by an error
        // about "events[0].once:".
        EXPECT_NE(error.find(std::string("analytics_events.json: ") + c.field + ":"), std::string::npos) << error;
    }
}
