/*
 * Checks the path a saved mission list takes: bytes on disk are unwrapped from a binary record
 * into JSON text, which is then laid over the authored list. A refusal at either stage returns an
 * error text, and a refused JSON text leaves the list as it was. The file loader then sets the bad
 * file aside and falls back to the last good copy or the authored list. Small faults, such as a
 * missing field or a number below its minimum, are repaired instead. The final test holds shipped
 * content to a stricter rule, where too low a quantity is an error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/MissionCatalog.h"
#include "foundation/GameRandom.h"
#include "meta/BinaryStringRecord.h"
#include "meta/ChallengeFile.h"
#include "meta/ChallengeItem.h"
#include "meta/PersistableSO.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// The authored list in its stored form, a known good start that tests then damage.
json StoredList() { return json::parse(ChallengeFile::ToJson(PersistableSO::Authored())); }

// Binary mode keeps the bytes as given on platforms that translate line ends. The stream is a
// temporary, so it is flushed and closed before the function returns.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace

TEST(MissionFile, TheBinaryRecordRoundTripsAndMatchesTheKnownLayout) {
    const std::string wrapped = BinaryStringRecord::Wrap("hi");
    // The explicit length 26 is needed because the bytes contain zeros, at which a plain C string
    // would end.
    const std::string expected("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
                               "\x06\x01\x00\x00\x00\x02hi\x0b",
                               26);
    EXPECT_EQ(wrapped, expected);
    const std::string longText(300, 'x');  // a two-byte length prefix
    std::string text, error;
    // One byte tops out at 255, so 300 exercises the longer prefix in both directions.
    ASSERT_TRUE(BinaryStringRecord::Unwrap(BinaryStringRecord::Wrap(longText), text, error)) << error;
    EXPECT_EQ(text, longText);
}

TEST(MissionFile, HostileRecordsAreRefusedWithoutAllocating) {
    std::string good = BinaryStringRecord::Wrap("{}");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The length prefix starts at offset 22, so cutting there keeps a valid start and swaps what
    // follows. This prefix announces far more text than the two characters behind it; a reader
    // must compare it with what is left before it reserves memory.
    std::string hugeLength = good.substr(0, 22) + std::string("\xff\xff\xff\xff\x07", 5) + "{}\x0b";
    // The prefix never reaches a last byte, so the reader has to give up instead of reading on
    // past the end.
    std::string endless = good.substr(0, 22) + std::string(8, '\xff');
    std::string noEnd = good.substr(0, good.size() - 1);
    std::string trailing = good + "x";
    std::string wrongHeader = good;
    wrongHeader[1] = 2;
    for (const Case& c : {Case{"empty", ""}, Case{"huge length prefix", hugeLength}, Case{"endless prefix", endless},
                          Case{"no end record", noEnd}, Case{"trailing bytes", trailing},
                          Case{"wrong header", wrongHeader}}) {
        std::string text, error;
        // A refusal has to come with a reason, since callers print the error text.
        EXPECT_FALSE(BinaryStringRecord::Unwrap(c.bytes, text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(MissionFile, AFileLaysOverTheAuthoredListFieldByField) {
    json stored = StoredList();
    // Entry 0 keeps just two fields, so its others must come from the authored list; entry 1 lacks
    // a single one.
    stored["Challenges"][0] = {{"ProgressQuantity", 1}, {"ChallengeIcon", {{"instanceID", 4242}}}};
    stored["Challenges"][1].erase("Quantity");
    stored["Challenges"][2]["Quantity"] = 0;        // below its start: clamped
    stored["Challenges"][3]["ProgressQuantity"] = -5;
    Challenge list = PersistableSO::Authored();
    std::string error;
    eng::Log::Clear();
    ASSERT_TRUE(ChallengeFile::LayOver(stored.dump(), list, error)) << error;
    EXPECT_EQ(list.Challenges[0].ProgressQuantity, 1);
    EXPECT_EQ(list.Challenges[0].MissionDescription, "Merge Spinners Once");  // missing: authored
    EXPECT_EQ(list.Challenges[0].ChallengeIcon, json({{"instanceID", 4242}}));  // any form, kept
    EXPECT_EQ(list.Challenges[1].Quantity, 3);
    EXPECT_EQ(list.Challenges[2].Quantity, 2);  // Complete starts at 2
    EXPECT_EQ(list.Challenges[3].ProgressQuantity, 0);
    // One log entry for each corrected value, the quantity 0 and the progress -5. Missing fields
    // are filled in without one.
    EXPECT_EQ(eng::Log::Count("Mission file:"), 2);
    // Round trip.
    Challenge again = PersistableSO::Authored();
    // Laying the result over a fresh authored list must give the same text, so repaired values
    // stay put after a save and load.
    ASSERT_TRUE(ChallengeFile::LayOver(ChallengeFile::ToJson(list), again, error)) << error;
    EXPECT_EQ(ChallengeFile::ToJson(again), ChallengeFile::ToJson(list));
}

TEST(MissionFile, UnreadableListsAreRefusedAndLeaveTheListAlone) {
    const json base = StoredList();
    // Each call changes a fresh copy of the good list, so a case built with it carries one fault
    // and is refused for that alone.
    auto with = [&](auto change) {
        json j = base;
        change(j);
        return j.dump();
    };
    const std::string cases[] = {
        "not json",
        "[1,2]",
        with([](json& j) { j["Challenges"] = 7; }),
        with([](json& j) { j["Challenges"].erase(j["Challenges"].size() - 1); }),  // wrong length
        with([](json& j) { j["Challenges"][0]["Quantity"] = "three"; }),
        with([](json& j) { j["Challenges"][0]["Lock"] = 1; }),
        with([](json& j) { j["Challenges"][0]["Type"] = 12; }),
        with([](json& j) { j["Challenges"][1]["Type"] = 1; }),  // two Merge missions
        with([](json& j) { j["Challenges"][4] = 5; }),
    };
    for (const std::string& text : cases) {
        Challenge list = PersistableSO::Authored();
        // Compared as text, so a change in any stored field would show.
        const std::string before = ChallengeFile::ToJson(list);
        std::string error;
        EXPECT_FALSE(ChallengeFile::LayOver(text, list, error)) << text.substr(0, 80);
        EXPECT_EQ(ChallengeFile::ToJson(list), before);
    }
}

TEST(MissionFile, ABadFileIsSetAsideAndTheLastGoodCopyOrTheAuthoredListIsUsed) {
    TempDir dir("missions_bad");
    const auto path = dir / "Challenges_0.pso";
    WriteBytes(path, "garbage");
    eng::Log::Clear();
    // With no last-good copy in the folder yet, the authored list is the result.
    Challenge list = PersistableSO::LoadFrom(path);
    EXPECT_EQ(ChallengeFile::ToJson(list), ChallengeFile::ToJson(PersistableSO::Authored()));
    EXPECT_TRUE(std::filesystem::exists(dir / "Challenges_0.pso.bad-1"));
    EXPECT_TRUE(eng::Log::Contains("set aside as Challenges_0.pso.bad-1"));

    Challenge progressed = PersistableSO::Authored();
    progressed.Challenges[0].ProgressQuantity = 1;
    WriteBytes(dir / "Challenges_0.pso.last-good", BinaryStringRecord::Wrap(ChallengeFile::ToJson(progressed)));
    // This record unwraps, but its JSON is no mission list, so the second stage refuses it. The
    // last good copy now supplies progress 1, and the file gets number 2 because bad-1 is kept.
    WriteBytes(path, BinaryStringRecord::Wrap("{\"Challenges\": 3}"));
    EXPECT_EQ(PersistableSO::LoadFrom(path).Challenges[0].ProgressQuantity, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "Challenges_0.pso.bad-2"));
}

// Malformed files of every kind: mutated good files, cut-off files and
// random bytes. None may crash or hang the loader, and every result is a
// list the game can use.
TEST(MissionFile, FuzzedFilesNeverCrashOrHang) {
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    GameRandom::Seed(99);
    eng::Random& rng = GameRandom::Get();
    const std::string good = BinaryStringRecord::Wrap(ChallengeFile::ToJson(PersistableSO::Authored()));
    const std::string text = ChallengeFile::ToJson(PersistableSO::Authored());
    const std::string alphabet = "{}[]\":,0123456789-tfnul eE.\\\x00\xff";
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string bytes;
        // Four kinds take turns, 1000 of each. Range leaves out its upper bound, which is why a
        // size can be passed where an index is needed.
        switch (i % 4) {
            case 0: {  // flip bytes of a good file
                bytes = good;
                for (int k = rng.Range(1, 6); k > 0; --k)
                    bytes[static_cast<size_t>(rng.Range(0, static_cast<int>(bytes.size())))] =
                        static_cast<char>(rng.Range(0, 256));
                break;
            }
            case 1:  // a cut-off good file
                // The cut length is below the full size, so at least one byte is missing.
                bytes = good.substr(0, static_cast<size_t>(rng.Range(0, static_cast<int>(good.size()))));
                break;
            case 2: {  // a good record around mutated JSON
                // Rewrapping gives a record with a correct length and end, so the damage reaches
                // the JSON stage instead of being stopped while unwrapping.
                std::string t = text;
                for (int k = rng.Range(1, 8); k > 0; --k)
                    t[static_cast<size_t>(rng.Range(0, static_cast<int>(t.size())))] =
                        alphabet[static_cast<size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
                bytes = BinaryStringRecord::Wrap(t);
                break;
            }
            default:  // noise
                for (int k = rng.Range(0, 64); k > 0; --k) bytes.push_back(static_cast<char>(rng.Range(0, 256)));
        }
        std::string inner, error;
        Challenge list = PersistableSO::Authored();
        // The JSON stage runs only on text that unwrapped. Accepted or refused, the list must pass
        // the checks below, since it started as the authored one.
        if (BinaryStringRecord::Unwrap(bytes, inner, error) && ChallengeFile::LayOver(inner, list, error)) ++accepted;
        ASSERT_EQ(list.Challenges.size(), PersistableSO::Authored().Challenges.size());
        for (const ChallengeInfo& m : list.Challenges) {
            ASSERT_GE(m.ProgressQuantity, 0);
            ASSERT_GE(m.Prize, 0);
            // A NaN fails this comparison too, so a fill computed as zero over zero would be
            // caught.
            ASSERT_GE(ChallengeItem::Fill(m.ProgressQuantity, m.Quantity), 0.0f);
        }
    }
    EXPECT_GT(accepted, 0);  // some mutations are harmless and load
    // A few of them through the file path too: set aside, never thrown.
    TempDir dir("missions_fuzz");
    for (int i = 0; i < 50; ++i) {
        std::string bytes = good;
        // XOR with a non-zero value is certain to change the chosen byte, unlike the overwriting
        // above, which can write the value already there.
        bytes[static_cast<size_t>(rng.Range(0, static_cast<int>(bytes.size())))] ^= 0x5a;
        WriteBytes(dir / "Challenges_0.pso", bytes);
        EXPECT_EQ(PersistableSO::LoadFrom(dir / "Challenges_0.pso").Challenges.size(), 10u);
    }
}

TEST(MissionContent, TheShippedListHoldsEachKindOnceAndAListWithATwinIsRefused) {
    ASSERT_EQ(MissionCatalog::Shipped().missions().size(), 10u);
    EXPECT_EQ(MissionCatalog::Shipped().missions().front().description, "Merge Spinners Once");
    TempDir dir("missions_content");
    json authored = json::parse(std::ifstream(std::string(SPINNERS_CONTENT_DIR) + "/missions.json"));
    // Entry 0 is already of type 1. The quantity goes to 1 along with the type, so that the
    // refusal is about the twin, as the message must say.
    authored["missions"][1]["type"] = 1;
    authored["missions"][1]["quantity"] = 1;
    std::ofstream(dir / "missions.json") << authored.dump();
    MissionCatalog c;
    std::string error;
    EXPECT_FALSE(MissionCatalog::Load(dir / "missions.json", c, error));
    EXPECT_NE(error.find("missions.json"), std::string::npos) << error;
    EXPECT_NE(error.find("appears twice"), std::string::npos) << error;
    // Read afresh to drop the twin, leaving the quantity as the sole fault. A saved file with too
    // low a quantity is clamped; shipped content is refused, with the entry's position in the
    // message.
    authored = json::parse(std::ifstream(std::string(SPINNERS_CONTENT_DIR) + "/missions.json"));
    authored["missions"][1]["quantity"] = 2;  // Kill starts at 3
    std::ofstream(dir / "missions.json") << authored.dump();
    EXPECT_FALSE(MissionCatalog::Load(dir / "missions.json", c, error));
    EXPECT_NE(error.find("missions[1].quantity"), std::string::npos) << error;
}
