/*
 * Checks the log file against real folders: log lines are written through the shared logger while
 * a file is open, then the file is read back as text. The logger is global, so the first test
 * clears it before writing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/LogFile.h"
#include "support/TempDir.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, KeepsEveryLevelIncludingTheAnalyticsTrafficAndLinesFromBeforeItOpened) {
    TempDir dir("logfile");
    eng::Log::Clear();
    eng::Log::Info("before the file");
    {
        // The inner scope ends the file's life before the last line is logged, which is why that
        // line must be absent below.
        LogFile file;
        ASSERT_TRUE(file.Open(dir.path()));
        eng::Log::Debug("Event Log: level_start");
        eng::Log::Warning("a real warning");
    }
    eng::Log::Info("after the file closed");
    const std::string text = ReadAll(dir.path() / LogFile::kName);
    EXPECT_NE(text.find("[info] before the file"), std::string::npos);
    EXPECT_NE(text.find("[debug] Event Log: level_start"), std::string::npos);
    EXPECT_NE(text.find("[warning] a real warning"), std::string::npos);
    EXPECT_EQ(text.find("after the file closed"), std::string::npos);
}

TEST(LogFile, AnOversizedFileIsKeptAsideOnceAndAFolderInItsPlaceIsNoCrash) {
    TempDir dir("logrotate");
    {
        std::ofstream big(dir.path() / LogFile::kName);
        // One byte over the limit is enough to have Open move the old text to spinners.log.1 and
        // start a short new file.
        big << std::string(LogFile::kRotateBytes + 1, 'x');
    }
    {
        LogFile file;
        ASSERT_TRUE(file.Open(dir.path()));
    }
    EXPECT_LT(std::filesystem::file_size(dir.path() / LogFile::kName), 1000u);
    EXPECT_GT(std::filesystem::file_size(dir.path() / "spinners.log.1"), LogFile::kRotateBytes);

    TempDir blocked("logblocked");
    // A folder under the log's own name cannot be opened as a file, so Open returns false and says
    // so in the log.
    std::filesystem::create_directory(blocked.path() / LogFile::kName);
    LogFile file;
    EXPECT_FALSE(file.Open(blocked.path()));
    EXPECT_TRUE(eng::Log::Contains("cannot open"));
}

}  // namespace
