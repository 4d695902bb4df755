/*
 * Loads the shipped levels, bosses, tuning and board files and checks the design rules the game's
 * balance rests on. It then feeds damaged texts to the same loaders and checks that the error
 * names the file and field. Damaged texts go through one helper, which writes them to a temporary
 * folder, expects the load to fail and hands back the message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "content/BoardLayout.h"
#include "content/BossCatalog.h"
#include "content/JsonFields.h"
#include "content/LevelCatalog.h"
#include "content/TuningCatalog.h"
#include "support/TempDir.h"

namespace {

using D = DiffucultyLevel;

// The file gets its real name because the message is expected to contain it. The loader is a plain
// function pointer, so a lambda passed here must not capture anything.
std::string LoadError(const std::string& fileName, const std::string& text,
                      bool (*load)(const std::filesystem::path&, std::string&)) {
    TempDir dir("content");
    std::ofstream(dir / fileName) << text;
    std::string error;
    EXPECT_FALSE(load(dir / fileName, error)) << text;
    return error;
}

// This and the next two wrappers give the loaders one common signature. The catalogue is thrown
// away because only the result and the error matter.
bool LoadLevels(const std::filesystem::path& f, std::string& e) {
    LevelCatalog c;
    return LevelCatalog::Load(f, c, e);
}
bool LoadBosses(const std::filesystem::path& f, std::string& e) {
    BossCatalog c;
    return BossCatalog::Load(f, c, e);
}
bool LoadTuning(const std::filesystem::path& f, std::string& e) {
    TuningCatalog c;
    return TuningCatalog::Load(f, c, e);
}

TEST(LevelCatalog, ShippedCurveBuildsUpToEveryBoss) {
    LevelCatalog c;
    std::string error;
    ASSERT_TRUE(LevelCatalog::Load(content::ContentFolder() / "levels.json", c, error)) << error;
    ASSERT_EQ(c.levelProgression.size(), 100u);
    ASSERT_EQ(c.levelProgressionLoop.size(), 6u);
    // Levels run in cycles of six, with bosses at indexes 5, 11 and so on up to 95. The list stops
    // at index 99, in the middle of a cycle.
    for (size_t i = 0; i < 100; ++i) {
        const D d = c.levelProgression[i];
        if (i % 6 == 5) {
            EXPECT_EQ(d, D::boss) << i;
        } else if (i % 6 == 0) {
            // Compares enum values, so it depends on the difficulties being declared from easiest
            // to hardest.
            EXPECT_LE(d, D::easy) << "a breather after every boss, index " << i;
        } else if (i % 6 == 4 && i > 5) {
            // Index 4 is exempt through i > 5, so the level before the very first boss may be
            // gentler. The rule starts at index 10.
            EXPECT_EQ(d, D::hard) << "the level before a boss is hard, index " << i;
        }
    }
    EXPECT_EQ(c.levelProgressionLoop[5], D::boss);
    EXPECT_EQ(c.levelProgressionLoop[4], D::hard);
}

TEST(LevelCatalog, BadFilesNameTheField) {
    std::string list;
    // Every entry is six characters long with its quotes, whether easy or boss, and the cases
    // below cut the list by counting on that.
    for (int i = 0; i < 100; ++i) list += std::string(i ? "," : "") + ((i % 6 == 5) ? "\"boss\"" : "\"easy\"");
    const std::string loop = R"(["easy","easy","easy","easy","hard","boss"])";
    struct Case {
        std::string text, expected;
    };
    // substr(6) drops the first entry so that a boss can take its place. Five entries with their
    // commas fill 35 characters, so the cut from 35 to 41 removes exactly the entry at index 5.
    const Case cases[] = {
        {"{\"levelProgression\": [" + list + "], \"levelProgressionLoop\": [\"easy\"]}", "levelProgressionLoop"},
        {"{\"levelProgression\": [\"boss\"" + list.substr(6) + "], \"levelProgressionLoop\": " + loop + "}",
         "levelProgression[0]: boss only on every sixth level"},
        {"{\"levelProgression\": [" + list.substr(0, 35) + "\"hrad\"" + list.substr(41) + "], \"levelProgressionLoop\": " + loop + "}",
         "levelProgression[5]: unknown difficulty \"hrad\""},
        {"{\"levelProgression\": [" + list + "], \"levelProgressionLoop\": " + loop + ", \"extra\": 1}", "extra"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError("levels.json", c.text, LoadLevels);
        EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(BossCatalog, ShippedBossesLookAndFightDifferently) {
    BossCatalog c;
    std::string error;
    ASSERT_TRUE(BossCatalog::Load(content::ContentFolder() / "bosses.json", c, error)) << error;
    ASSERT_GE(c.Count(), 3);
    // Starting j at i + 1 visits each pair once and never compares a boss with itself.
    for (int i = 0; i < c.Count(); ++i)
        for (int j = i + 1; j < c.Count(); ++j) {
            EXPECT_NE(c.Boss(i).attackKind, c.Boss(j).attackKind) << i << " and " << j;
            EXPECT_NE(c.Boss(i).bodySides, c.Boss(j).bodySides) << i << " and " << j;
            EXPECT_NE(c.Boss(i).primary, c.Boss(j).primary) << i << " and " << j;
        }
    // Comparing addresses shows that an index outside the list returns the nearest existing entry
    // itself, not a copy or a default.
    EXPECT_EQ(&c.Boss(-1), &c.Boss(0));
    EXPECT_EQ(&c.Boss(99), &c.Boss(c.Count() - 1));
}

TEST(BossCatalog, BadFilesNameTheField) {
    // KIND is a placeholder and no real attack kind, so this text is never valid as it stands.
    const std::string boss =
        R"({"name": "B", "radius": 1, "bodySides": 6, "primary": "#ff0000", "secondary": "#00ff00",
            "spinDegreesPerSecond": 90, "attacks": {"kind": "KIND", "count": 2, "reach": 1.4, "size": 0.5, "damage": 1}})";
    // Replaces the first occurrence only. The text to replace must exist, as find would otherwise
    // return npos and replace would throw.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string b = boss;
        b.replace(b.find(from), from.size(), to);
        return "{\"bosses\": [" + b + "]}";
    };
    EXPECT_NE(LoadError("bosses.json", with("KIND", "laser"), LoadBosses).find("bosses[0].attacks.kind"), std::string::npos);
    // KIND is still in this text, so the test also needs the colour to be named in the error
    // despite the bad kind.
    EXPECT_NE(LoadError("bosses.json", with("#ff0000", "red"), LoadBosses).find("bosses[0].primary"), std::string::npos);
    EXPECT_NE(LoadError("bosses.json", R"({"bosses": []})", LoadBosses).find("bosses"), std::string::npos);
}

TEST(TuningCatalog, ShippedValuesLoadAndBadOnesAreNamed) {
    TuningCatalog t;
    std::string error;
    ASSERT_TRUE(TuningCatalog::Load(content::ContentFolder() / "tuning.json", t, error)) << error;
    EXPECT_EQ(t.scrapRewardLevelBonusMultiplier, 5);
    EXPECT_EQ(t.scrapRewardSpinnerMultiplier, 2);  // a knocked-out enemy pays 2 scrap a level (10 ran the economy away)
    EXPECT_EQ(t.skillFillMultipliers.size(), 3u);
    EXPECT_EQ(t.skillDurationMultipliers.size(), 3u);
    // 1.35 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(t.difficultyMultiplier, 1.35f);  // the shipped balance: enemies 35% above the board's reach (skills and scrap builds help the board)
    const std::string bad = LoadError("tuning.json", R"({"speedMultiplier": "fast"})", LoadTuning);
    EXPECT_NE(bad.find("tuning.json"), std::string::npos) << bad;
}

TEST(BoardLayout, TheFightCameraIsReadAndABadValueIsNamed) {
    const auto shipped = content::ContentFolder() / "board.json";
    BoardLayout b;
    std::string error;
    ASSERT_TRUE(BoardLayout::Load(shipped, b, error)) << error;
    EXPECT_GE(b.fightCamera.maxZoom, 1.0f);
    EXPECT_LT(b.fightCamera.slowMotionScale, 1.0f);
    // Starts from the shipped text and changes one value, so everything else is valid and the
    // error can only come from that value.
    std::ifstream in(shipped);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"maxZoom\": ";
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    // Replaces what lies between the key and the next comma, so the value needs a comma after it.
    // With the key at 100 and its length of 11, a value 1.6 spans 111 to 113, the comma is at 114,
    // and the count is 114 - 100 - 11 = 3.
    text.replace(at + key.size(), text.find(',', at) - at - key.size(), "0.5");
    const std::string bad = LoadError("board.json", text, [](const std::filesystem::path& f, std::string& e) {
        BoardLayout layout;
        return BoardLayout::Load(f, layout, e);
    });
    EXPECT_NE(bad.find("fightCamera.maxZoom"), std::string::npos) << bad;
}

}  // namespace
