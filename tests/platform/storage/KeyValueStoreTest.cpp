/*
 * Drives KeyValueStore through real files in a temporary folder and checks what survives a save
 * and a reopen. Most tests write with one store, or put raw bytes on disk through WriteRaw, and
 * then open the same path with a second store, so values come from the file and not from memory.
 * Expected problems are read from the process-wide Log, which SetUp empties before each test.
 * Damaged files are also checked through the numbered copies beside the store, whose names Bad
 * builds.
 */
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cstring>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StoreText.h"
#include "support/TempDir.h"

using eng::KeyValueStore;
using eng::Log;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Log is static and outlives a test, so lines from an earlier test would otherwise spoil the
    // exact warning counts below.
    void SetUp() override { Log::Clear(); }

    int WarningCount() const {
        int n = 0;
        for (const auto& line : Log::Lines()) n += line.level == eng::LogLevel::Warning;
        return n;
    }
    // The ASSERT ends only this helper when the write fails; the calling test records the failure
    // and runs on.
    void WriteRaw(const std::string& bytes) { ASSERT_TRUE(eng::WriteFileAtomic(file_, bytes)); }
    // Bad(1) is the store's path with ".bad-1" appended, next to the store itself.
    fs::path Bad(int n) const { return fs::path(file_.string() + ".bad-" + std::to_string(n)); }

    // Must stay declared above file_: members are initialised in declaration order and file_ is
    // built from dir_.
    TempDir dir_{"kvstore"};
    fs::path file_ = dir_ / "prefs.store";
};

// Lets floats be compared by bit pattern. With == a stored -0.0f that came back as 0.0f would
// pass, since the two compare equal.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST_F(KeyValueStoreTest, EveryTypeRoundTripsExactlyIncludingOddKeysAndTexts) {
    // The hard cases for a text format: values without a short exact decimal form, subnormals such
    // as 1e-40f, both ends of the normal range and negative zero. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the literal is already rounded to 16777216 here.
    const float floats[] = {0.1f, 1e-40f, std::numeric_limits<float>::denorm_min(), FLT_MIN, FLT_MAX, -0.0f,
                            1.0f / 3.0f, -123.456f, 16777217.0f};
    const int32_t ints[] = {INT32_MIN, INT32_MAX, 0, -1};
    // The explicit length 8 keeps the embedded NUL; built from the pointer alone, the string would
    // stop after "nul". The last two texts look like lines of the store's own format and must come
    // back as values.
    const std::string texts[] = {"", "plain", "two  spaces and trailing  ", "line1\nline2\r\n", "tab\there",
                                 "back\\slash \\n literal", std::string("nul\0byte", 8), "\x01\x7f\xff utf8 \xc3\xa9",
                                 "end 0", "s fake entry"};
    // Keys need escaping as much as values do: a raw space or newline in a key would break up its
    // line. The key "\\s" is a backslash and an s, which must not come back as an escaped
    // character.
    const std::string oddKeys[] = {"", "with space", "new\nline", "back\\slash", "\\s", "tab\tkey"};

    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) store.SetString("s" + std::to_string(i), texts[i]);
    for (const auto& key : oddKeys) store.SetString(key, "v:" + key);
    ASSERT_TRUE(store.Save());

    KeyValueStore reread;
    ASSERT_TRUE(reread.Open(file_));
    // 9 floats, 4 ints, 10 texts and 6 odd keys share no key, so both stores hold 29 entries. A
    // line decoded twice under different keys or dropped shows up here.
    EXPECT_EQ(reread.Entries().size(), store.Entries().size());
    // The defaults in these loops (7.0f, 7 and "?") are not among the stored values, so a missing
    // key cannot pass as a match.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(reread.GetFloat("f" + std::to_string(i), 7.0f)), Bits(floats[i])) << i;
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reread.GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(reread.GetString("s" + std::to_string(i), "?"), texts[i]);
    for (const auto& key : oddKeys) EXPECT_EQ(reread.GetString(key, "?"), "v:" + key);
    EXPECT_EQ(WarningCount(), 0);
}

TEST_F(KeyValueStoreTest, WrongTypeReadsGiveDefaultAndWritesReplaceTheType) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("k", 5);
    // The int 5 is not converted to 5.0f or "5"; a read of another type yields the caller's
    // default.
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k", "def"), "def");
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", -3), -3);
    ASSERT_TRUE(store.Save());

    // A fresh store shows that the file holds just the newer type of "k" and no leftover int
    // entry.
    KeyValueStore reread;
    ASSERT_TRUE(reread.Open(file_));
    EXPECT_EQ(reread.GetString("k"), "text");
    EXPECT_EQ(reread.GetInt("k", 9), 9);
    EXPECT_EQ(reread.GetInt("missing", 4), 4);
    reread.DeleteKey("k");
    EXPECT_FALSE(reread.HasKey("k"));
}

TEST_F(KeyValueStoreTest, MissingFileOpensEmptyAndCreatesTheFolder) {
    // Neither "a" nor "b" exists yet, so Open has to create two levels.
    const fs::path nested = dir_ / "a" / "b" / "prefs.store";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(nested));
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(fs::is_directory(nested.parent_path()));
    // A missing file is the normal first start and must not be reported as damage.
    EXPECT_EQ(WarningCount(), 0);
}

// One damaged file: its exact bytes, the entries that must survive and a piece of the warning that
// must be logged.
struct DamagedCase {
    const char* name;
    std::string content;
    std::map<std::string, KeyValueStore::Value> kept;
    const char* problem;
};

TEST_F(KeyValueStoreTest, DamagedFileKeepsReadableEntriesAndIsCopiedAside) {
    const std::string header = "spinners-store 1\n";
    const std::vector<DamagedCase> cases = {
        {"cut after a line", header + "i a 1\ns b two\n", {{"a", 1}, {"b", std::string("two")}}, "no end line"},
        {"cut inside a line", header + "i a 1\nf b 0.5\ns c long te", {{"a", 1}, {"b", 0.5f}}, "truncated"},
        {"count mismatch", header + "i a 1\nend 3\n", {{"a", 1}}, "end line says 3, found 1"},
        {"bad header", "hello world\ni a 1\nend 1\n", {}, "bad header"},
        {"newer version", "spinners-store 9\ni a 1\nend 1\n", {}, "unsupported format version '9'"},
        {"empty file", "", {}, "empty"},
        {"not an int", header + "i a abc\ni b 2\nend 2\n", {{"b", 2}}, "line 2: value is not an int32"},
        {"not a float", header + "f a 1.5x\nend 1\n", {}, "not a float"},
        {"int overflow", header + "i a 2147483648\nend 1\n", {}, "not an int32"},
        {"bad escape", header + "s a bad\\q\ns b ok\nend 2\n", {{"b", std::string("ok")}}, "bad escape"},
        {"unknown type", header + "x a 1\ni b 2\nend 2\n", {{"b", 2}}, "not an entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        // Empties the folder so that the copy of each case gets the name .bad-1 again; a leftover
        // copy would push it to .bad-2.
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        WriteRaw(c.content);

        KeyValueStore store;
        ASSERT_TRUE(store.Open(file_));
        EXPECT_EQ(store.Entries(), c.kept);
        // One warning per open, however the file is damaged. It has to be an ASSERT, because
        // back() below needs a line to exist.
        ASSERT_EQ(WarningCount(), 1);
        const std::string& warning = Log::Lines().back().text;
        EXPECT_NE(warning.find(file_.string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.problem), std::string::npos) << warning;
        // The copy holds the original bytes, including the parts that could not be read.
        EXPECT_EQ(eng::ReadFile(Bad(1)), c.content);
        // Repaired at once with what could be read, so a kill before the
        // first commit cannot lose it and the damage is reported once.
        Log::Clear();
        KeyValueStore reread;
        ASSERT_TRUE(reread.Open(file_));
        EXPECT_EQ(reread.Entries(), c.kept);
        EXPECT_EQ(WarningCount(), 0);
    }
}

TEST_F(KeyValueStoreTest, BadOpensUseTheNextFreeNameForTheirCopies) {
    // Without an end line the content counts as damaged, though its entry is readable.
    WriteRaw("spinners-store 1\ni a 1\n");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    WriteRaw("spinners-store 1\ni a 2\n");
    // Opening again on the same object replaces its entries: "a" goes from 1 to 2.
    ASSERT_TRUE(store.Open(file_));
    EXPECT_EQ(store.GetInt("a"), 2);
    EXPECT_EQ(eng::ReadFile(Bad(1)), "spinners-store 1\ni a 1\n");
    EXPECT_EQ(eng::ReadFile(Bad(2)), "spinners-store 1\ni a 2\n");
    EXPECT_FALSE(fs::exists(Bad(3)));
}

TEST_F(KeyValueStoreTest, FolderThatCannotBeWrittenFailsOpen) {
    eng::WriteFileAtomic(dir_ / "plain", "x");
    KeyValueStore under;
    EXPECT_FALSE(under.Open(dir_ / "plain" / "prefs.store"));  // a file where the folder should be
    EXPECT_TRUE(Log::Contains("cannot open store"));
}

TEST_F(KeyValueStoreTest, ReadOnlyFolderFailsOpen) {
    // Permission bits do not stop root, so Open would succeed and the test would fail for no good
    // reason.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path locked = dir_ / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    KeyValueStore store;
    // Must stay an EXPECT: an ASSERT would return before the mode is set back to 0700 and leave a
    // folder whose contents cannot be removed.
    EXPECT_FALSE(store.Open(locked / "prefs.store"));
    ::chmod(locked.c_str(), 0700);
}

TEST_F(KeyValueStoreTest, FailedSaveReportsFalseAndKeepsValuesInMemory) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("a", 1);
    fs::remove_all(dir_.path());  // the folder vanished under us
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Log::Contains("saving store"));
    EXPECT_EQ(store.GetInt("a"), 1);
    // A failed attempt is not counted as a save.
    EXPECT_EQ(store.SaveCount(), 0u);
    EXPECT_TRUE(KeyValueStore().Save()) << "an in-memory store has nothing to write";
}

TEST_F(KeyValueStoreTest, CrashBeforeTheRenameLeavesTheOldContentAndAStaleTmpIsHarmless) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());

    // A save interrupted after writing the temporary file (here even half of
    // it) but before the rename, as a crash would leave it.
    store.SetInt("coins", 99);
    // Encodes the value 99 without saving it, so the main file still says 10.
    const std::string next = eng::EncodeStore(store.Entries());
    ASSERT_TRUE(eng::WriteTempFile(file_, next.substr(0, next.size() / 2)));
    ASSERT_TRUE(fs::exists(file_.string() + ".tmp"));

    KeyValueStore afterCrash;
    // Open reads the main file alone; had the half-written 99 been picked up, the value or a
    // warning would give it away.
    ASSERT_TRUE(afterCrash.Open(file_));
    EXPECT_EQ(afterCrash.GetInt("coins"), 10);
    EXPECT_EQ(WarningCount(), 0);

    // 11 differs from both 10 and 99, so the last read shows which write reached the file.
    afterCrash.SetInt("coins", 11);
    ASSERT_TRUE(afterCrash.Save());
    EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
    KeyValueStore reread;
    ASSERT_TRUE(reread.Open(file_));
    EXPECT_EQ(reread.GetInt("coins"), 11);
}

}  // namespace
