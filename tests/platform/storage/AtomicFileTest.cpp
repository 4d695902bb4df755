/*
 * Exercises the file helpers against real temporary folders: whole-file replacement, line appends,
 * moving a bad file aside, and the choice and creation of the data folder. Failures are expected
 * to come back as a false return with an explanation in the log or in the error string.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(AtomicFileTest, WriteReadAppendAndMoveAside) {
    TempDir dir("atomic");
    const fs::path file = dir / "data.json";
    EXPECT_FALSE(eng::ReadFile(file));
    ASSERT_TRUE(eng::WriteFileAtomic(file, "old"));
    // The length is passed because a plain C string would end at the embedded zero: 3 + 1 + 5 = 9
    // bytes.
    ASSERT_TRUE(eng::WriteFileAtomic(file, std::string("new\0bytes", 9)));
    EXPECT_EQ(eng::ReadFile(file), std::string("new\0bytes", 9));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    const fs::path log = dir / "events.jsonl";
    ASSERT_TRUE(eng::AppendLine(log, "{\"a\":1}"));
    // This line already ends in a newline and must not get a second one, which would leave a blank
    // line in the log.
    ASSERT_TRUE(eng::AppendLine(log, "{\"b\":2}\n"));
    EXPECT_EQ(eng::ReadFile(log), "{\"a\":1}\n{\"b\":2}\n");

    // With number 1 taken, the file has to move to number 2 so that the earlier copy isn't
    // overwritten.
    ASSERT_TRUE(eng::WriteFileAtomic(file.string() + ".bad-1", "taken"));
    EXPECT_EQ(eng::MoveAside(file), fs::path(file.string() + ".bad-2"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(eng::ReadFile(file.string() + ".bad-1"), "taken");
}

// The file's data is synced before every rename; the folder only when the
// rename adds a name (a replaced one comes back whole, one version behind,
// after a power cut at worst).
TEST(AtomicFileTest, FolderIsSyncedOnlyWhenANameIsAdded) {
    TempDir dir("atomic");
    const fs::path file = dir / "notes.json";
    // The counter keeps running across writes, so each check compares it with a value taken just
    // before the write.
    const size_t first = eng::Counters().fsyncs;
    ASSERT_TRUE(eng::WriteFileAtomic(file, "one"));
    EXPECT_EQ(eng::Counters().fsyncs - first, 2u);
    const size_t second = eng::Counters().fsyncs;
    ASSERT_TRUE(eng::WriteFileAtomic(file, "two"));
    EXPECT_EQ(eng::Counters().fsyncs - second, 1u);
    EXPECT_EQ(eng::ReadFile(file), "two");
}

TEST(AtomicFileTest, WriteIntoMissingFolderFailsLoudlyAndLeavesNothing) {
    TempDir dir("atomic");
    eng::Log::Clear();
    const fs::path file = dir / "missing" / "data.json";
    EXPECT_FALSE(eng::WriteFileAtomic(file, "x"));
    EXPECT_FALSE(eng::AppendLine(file, "x"));
    EXPECT_TRUE(eng::Log::Contains(file.parent_path().string()));
    // Neither the missing folder nor a temporary file may be left behind by the failed calls.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // A null value unsets the variable. Only the pointer to the name is kept, so the name must
    // outlive this object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

TEST(DataFolderTest, FollowsXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(eng::DefaultDataFolder(), fs::path("/data/xdg/spinners"));
    }
    {
        // A relative path is passed over and the folder under HOME is used instead.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(eng::DefaultDataFolder(), fs::path("/home/player/.local/share/spinners"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(eng::DefaultDataFolder(), fs::path("/home/player/.local/share/spinners"));
}

TEST(DataFolderTest, EnsureWritableFolderCreatesOrExplains) {
    TempDir dir("datafolder");
    std::string error;
    EXPECT_TRUE(eng::EnsureWritableFolder(dir / "x" / "y", error)) << error;
    EXPECT_TRUE(fs::is_directory(dir / "x" / "y"));
    EXPECT_TRUE(fs::is_empty(dir / "x" / "y")) << "the probe file is removed";
    // A plain file stands where the folder should be, so creating it can't succeed, whatever
    // rights the user running the test has.
    ASSERT_TRUE(eng::WriteFileAtomic(dir / "file", "x"));
    EXPECT_FALSE(eng::EnsureWritableFolder(dir / "file", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
