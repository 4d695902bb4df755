// The store's commit cost and its recovery from damaged, oversized, hostile
// and failing files.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoreText.h"
#include "support/TempDir.h"

using eng::KeyValueStore;
using eng::Log;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh folder and an empty log, plus a ready-made pair of main file and
// last-good copy through TwoCommits.
class StoreRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
    fs::path LastGood() const { return fs::path(file_.string() + ".last-good"); }
    // A store whose main file holds coins 2 and whose last-good copy coins 1.
    void TwoCommits() {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file_));
        store.SetInt("coins", 1);
        // Set before the first commit and not touched again, so both files contain it. The
        // recovery test uses it to see that the whole copy is restored, not just the coins.
        store.SetString("Top1_1", "Top1_0");
        ASSERT_TRUE(store.Commit());
        // The second commit needs this change; without one it would write nothing and leave no
        // last-good copy with coins 1.
        store.SetInt("coins", 2);
        ASSERT_TRUE(store.Commit());
    }

    TempDir dir_{"recovery"};
    fs::path file_ = dir_ / "settings.store";
};

TEST_F(StoreRecoveryTest, ACommitIsOneWriteOneFsyncOneRenameAndNoChangeCostsNothing) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    // From here Save returns true without touching the disk, and the changes wait for Commit.
    store.DeferSaves(true);
    // Held by value on purpose: the counters are shared by the whole process, so a test can only
    // look at differences against a snapshot. A reference here would follow the later counts and
    // make each difference zero.
    const eng::StorageCounters before = eng::Counters();
    for (int i = 0; i < 50; ++i) {
        store.SetFloat("TotalCoinsFloat", static_cast<float>(i));
        ASSERT_TRUE(store.Save());
    }
    store.SetInt("SpawnCost", 49);
    EXPECT_FALSE(fs::exists(file_)) << "deferred saves wait for the commit";
    ASSERT_TRUE(store.Commit());
    // Nothing has changed since the commit above, so this succeeds without a write.
    ASSERT_TRUE(store.Commit());
    store.SetInt("SpawnCost", 49);  // the same value is no change
    ASSERT_TRUE(store.Commit());
    const eng::StorageCounters& after = eng::Counters();
    // 50 float changes and one int change end in a single write. The file did not exist before, so
    // these are the costs of a first commit.
    EXPECT_EQ(after.writes - before.writes, 1u);
    EXPECT_EQ(after.fsyncs - before.fsyncs, 1u);
    EXPECT_EQ(after.renames - before.renames, 1u);
    EXPECT_EQ(store.SaveCount(), 1u);
}

TEST_F(StoreRecoveryTest, EachCommitKeepsThePreviousFileAsTheLastGoodCopy) {
    TwoCommits();
    KeyValueStore previous;
    // Opens the copy as a store of its own, which shows that it is a complete file and not a
    // fragment.
    ASSERT_TRUE(previous.Open(LastGood()));
    EXPECT_EQ(previous.GetInt("coins"), 1);
    KeyValueStore current;
    ASSERT_TRUE(current.Open(file_));
    EXPECT_EQ(current.GetInt("coins"), 2);
    EXPECT_FALSE(Log::Contains("damaged"));
}

TEST_F(StoreRecoveryTest, ADamagedMainFileFallsBackToTheLastGoodCopy) {
    // damage receives the path of the main file and spoils it in place; the last-good copy stays
    // untouched.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* problem;
    };
    // Growing a file with resize_file fills it with zero bytes, and kMaxFileBytes + 1 is the first
    // size over the limit. The garbage literal is split after "\x7f" because E is a hex digit and
    // would otherwise be read as part of the escape.
    const std::vector<Case> cases = {
        {"cut off mid-file", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, "truncated"},
        {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }, "empty"},
        {"above the size limit",
         [](const fs::path& f) { fs::resize_file(f, KeyValueStore::kMaxFileBytes + 1); }, "above the limit"},
        {"overwritten with garbage", [](const fs::path& f) { std::ofstream(f) << "\x7f" "ELF garbage"; }, "bad header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder itself goes too; Open inside TwoCommits creates it again.
        fs::remove_all(dir_.path());
        TwoCommits();
        c.damage(file_);
        // Drops what TwoCommits logged, so the checks below see only lines from the recovery.
        Log::Clear();
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file_));
        // Coins 1 can only come from the last-good copy, since the main file held 2.
        EXPECT_EQ(store.GetInt("coins"), 1) << "the wallet of the commit before";
        EXPECT_EQ(store.GetString("Top1_1"), "Top1_0") << "and its board";
        EXPECT_TRUE(Log::Contains(c.problem));
        EXPECT_TRUE(Log::Contains("last-good"));
        KeyValueStore reread;  // repaired: a second start is quiet
        // Cleared before the second open, so the damage report of the first one cannot be mistaken
        // for a new one.
        Log::Clear();
        ASSERT_TRUE(reread.Open(file_));
        EXPECT_EQ(reread.GetInt("coins"), 1);
        EXPECT_FALSE(Log::Contains("damaged"));
    }
}

TEST_F(StoreRecoveryTest, AFolderWhereTheFileShouldBeIsMovedAsideAndTheGameStartsFresh) {
    // The store's own path becomes a folder, and one with content, so a plain remove would not get
    // rid of it.
    fs::create_directories(file_ / "inner");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(Log::Contains("is not a file"));
    EXPECT_TRUE(fs::is_directory(file_.string() + ".bad-1"));
    store.SetInt("coins", 3);
    // Works only because the folder was moved away and the path is free for a file again.
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(eng::ReadFile(dir_.path())) << "reading a folder is no file, not an exception";
}

TEST_F(StoreRecoveryTest, AWrongTypedKeyLogsOneLinePerKeyAndReadsTheDefault) {
    // The store is never opened; reads and writes of entries work in memory without a file.
    KeyValueStore store;
    store.SetString("SpawnCost", "49");
    EXPECT_EQ(store.GetInt("SpawnCost", 15), 15);
    // The repeated read returns the default again but must not add a second log line.
    EXPECT_EQ(store.GetInt("SpawnCost", 15), 15);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("'SpawnCost' holds text but is read as int"), std::string::npos);
}

TEST_F(StoreRecoveryTest, FailingCommitsLogOneLineUntilOneSucceedsAndRetryOnlyOnAChange) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file_));
    fs::remove_all(dir_.path());  // as a full or vanished disk would refuse the writes
    const size_t writes = eng::Counters().writes;
    for (int i = 0; i < 5; ++i) {
        // A new value each round, so the first commit of the round really tries again. The second
        // finds no change, skips the attempt and still returns false, because the value is not on
        // disk.
        store.SetInt("coins", i);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());  // no change since the failure: no retry
    }
    int errors = 0;
    for (const auto& line : Log::Lines()) errors += line.level == eng::LogLevel::Error;
    // Ten commits returned false and five of them tried to write, yet a single error is logged
    // until a save succeeds.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(eng::Counters().writes, writes) << "creating the file failed before any write";
    fs::create_directories(dir_.path());
    // Restoring the folder alone would not be enough: a commit after a failure tries again only
    // once a value has changed.
    store.SetInt("coins", 9);
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(Log::Contains("saved again"));
}

TEST_F(StoreRecoveryTest, StaleWriteProbesAreRemoved) {
    // The temporary stream creates the empty file and closes it at the end of the statement.
    std::ofstream(dir_ / ".write-probe-123") << "";
    std::ofstream(dir_ / ".write-probe-99999") << "";
    std::string error;
    ASSERT_TRUE(eng::EnsureWritableFolder(dir_.path(), error)) << error;
    // Looks at the whole folder, so a probe left behind by the call above would fail the test as
    // well as the two stale ones.
    for (const auto& entry : fs::directory_iterator(dir_.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".write-probe-")) << entry.path();
}

// Damages a sound store file at random, the ways storage and editors do.
std::string Damage(std::string text, std::mt19937& rng) {
    // Returns an index from 0 to n - 1. For n == 0 it returns 0, because n - 1 would wrap to the
    // largest size_t. Callers pass size() + 1 where the position just past the end is allowed.
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        switch (pick(6)) {
            case 0: text.resize(pick(text.size() + 1)); break;
            // The guard is needed because earlier edits may have emptied the text, and no byte
            // could then be overwritten.
            case 1: if (!text.empty()) text[pick(text.size())] = static_cast<char>(pick(256)); break;
            case 2: text.insert(pick(text.size() + 1), std::string(1 + pick(8), static_cast<char>(pick(256)))); break;
            // Removes 1 to 16 bytes; erase stops at the end of the text when fewer are left.
            case 3: if (!text.empty()) text.erase(pick(text.size()), 1 + pick(16)); break;
            // Repeats a tail of the text, which can produce duplicate keys and entries after the
            // end line.
            case 4: text += text.substr(pick(text.size() + 1)); break;
            // The count has 20 digits and exceeds the range of a 64-bit integer, and the line
            // after it starts with a backslash sequence instead of an entry.
            default: text.insert(pick(text.size() + 1), "\nend 99999999999999999999\n\\x"); break;
        }
    }
    return text;
}

TEST_F(StoreRecoveryTest, FuzzedStoreFilesNeverCrashOrHang) {
    KeyValueStore sound;
    // Yields 132 entries: 12 "_Spinner" ints, each overwritten until its last value from 48 to 59
    // stands, 60 floats and 60 strings. The strings contain a backslash and a newline, so the
    // damage also hits escapes.
    for (int i = 0; i < 60; ++i) {
        sound.SetInt("Top" + std::to_string(i % 12 + 1) + "_Spinner", i);
        sound.SetFloat("f" + std::to_string(i), 0.1f * static_cast<float>(i));
        sound.SetString("Top" + std::to_string(i % 12 + 1) + "_" + std::to_string(i), "Top1_ \\ \n" + std::to_string(i));
    }
    const std::string text = eng::EncodeStore(sound.Entries());
    // A fixed seed, so a failing round comes back when the same build runs again.
    std::mt19937 rng(20261224);
    for (int i = 0; i < 3000; ++i) {
        // Damage takes its text by value, so each round starts from the sound text and damage does
        // not pile up.
        const std::string damaged = Damage(text, rng);
        const eng::StoreDecodeResult decoded = eng::DecodeStore(damaged);
        if (decoded.problems.empty()) {
            // Whatever reads as sound must write back to the same entries.
            EXPECT_EQ(eng::DecodeStore(eng::EncodeStore(decoded.entries)).entries, decoded.entries);
        }
        // Every tenth round, 300 in all, also goes through the disk; the others stay in memory to
        // keep the test fast.
        if (i % 10 != 0) continue;
        // Through the whole open path too, with a damaged last-good copy.
        ASSERT_TRUE(eng::WriteFileAtomic(file_, damaged));
        // Has to match the path LastGood() builds, or Open would never see this second damaged
        // file.
        ASSERT_TRUE(eng::WriteFileAtomic(dir_ / "settings.store.last-good", Damage(text, rng)));
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file_));
        // Guarantees a change, so that the commit has something to write after the recovery.
        store.SetInt("after", i);
        EXPECT_TRUE(store.Commit());
    }
}

}  // namespace
