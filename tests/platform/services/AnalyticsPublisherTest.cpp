#include "platform/services/AnalyticsPublisher.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/services/AnalyticsLogReader.h"
#include "platform/storage/AtomicFile.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

TEST(AnalyticsPublisherTest, EachEventBecomesOneParseableLineAndIsTakenOnce) {
    TempDir dir("analytics");
    AnalyticsPublisher publisher;
    publisher.SetDataFolder(dir.path());
    publisher.Publish({{"name", "a"}, {"value", 1}});
    publisher.Publish({{"name", std::string("bad \xff utf8")}});

    auto text = ReadFile(dir / AnalyticsPublisher::kFileName);
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::string line;
    std::vector<nlohmann::json> parsed;
    while (std::getline(lines, line)) parsed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["name"], "a");

    auto recent = publisher.TakeRecent();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0]["value"], 1);
    EXPECT_TRUE(publisher.TakeRecent().empty());
}

TEST(AnalyticsPublisherTest, RecentEventsAreBounded) {
    AnalyticsPublisher publisher;
    for (size_t i = 0; i < AnalyticsPublisher::kRecentLimit + 5; ++i) publisher.Publish({{"i", i}});
    auto recent = publisher.TakeRecent();
    ASSERT_EQ(recent.size(), AnalyticsPublisher::kRecentLimit);
    EXPECT_EQ(recent.front()["i"], 5);
}

TEST(AnalyticsPublisherTest, UnwritableFolderLogsOneErrorAndGoesOn) {
    TempDir dir("analytics");
    ASSERT_TRUE(WriteFileAtomic(dir / "not-a-folder", "x"));  // root may write anywhere; a file can't hold files
    AnalyticsPublisher publisher;
    publisher.SetDataFolder(dir / "not-a-folder");
    Log::Clear();
    for (int i = 0; i < 5; ++i) publisher.Publish({{"i", i}});
    int errors = 0;
    for (const LogLine& l : Log::Lines()) errors += l.level == LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(publisher.TakeRecent().size(), 5u);
    EXPECT_EQ(publisher.PublishedCount(), 5u);
}

// A kill in the middle of an append leaves part of a line at the end. The
// next session's events must not be glued onto it, and the reader skips the
// fragment with a count instead of failing.
TEST(AnalyticsPublisherTest, CutOffLastLineIsSkippedAndLaterEventsStayWhole) {
    TempDir dir("analytics");
    ASSERT_TRUE(WriteFileAtomic(dir / AnalyticsPublisher::kFileName,
                                "{\"name\":\"a\"}\n{\"name\":\"b\",\"categ"));
    AnalyticsLog torn = AnalyticsLog::Read(dir.path());
    ASSERT_EQ(torn.events.size(), 1u);
    EXPECT_EQ(torn.skippedLines, 1u);

    AnalyticsPublisher publisher;
    publisher.SetDataFolder(dir.path());
    publisher.Publish({{"name", "c"}});
    publisher.Publish({{"name", "d"}});
    AnalyticsLog log = AnalyticsLog::Read(dir.path());
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events[1]["name"], "c");
    EXPECT_EQ(log.events[2]["name"], "d");
    EXPECT_EQ(log.skippedLines, 1u);
}

TEST(AnalyticsPublisherTest, ReaderSkipsDamageAndMissingFiles) {
    TempDir dir("analytics");
    EXPECT_EQ(AnalyticsLog::Read(dir.path()).filesRead, 0u);
    ASSERT_TRUE(WriteFileAtomic(dir / AnalyticsPublisher::kFileName,
                                std::string("[1,2]\n\x01\x02garbage\n{\"name\":\"ok\"}\n\n{\"name\"") + '\0'));
    AnalyticsLog log = AnalyticsLog::Read(dir.path());
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.skippedLines, 3u);  // an array is not an event
}

// The file is rotated before it passes the limit: the older events move to
// the older file (replacing what it held) and nothing is lost in between.
TEST(AnalyticsPublisherTest, RotatesAtTheSizeLimitKeepingOneOlderFile) {
    TempDir dir("analytics");
    AnalyticsPublisher publisher;
    publisher.SetDataFolder(dir.path());
    const auto event = [](int i) { return nlohmann::json{{"name", "padding"}, {"i", i}}; };
    const size_t lineBytes = event(0).dump().size() + 1;  // every i below is one digit
    publisher.SetRotateBytes(lineBytes * 10);
    for (int i = 0; i < 25; ++i) publisher.Publish(event(i % 10));
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(dir / AnalyticsPublisher::kFileName, ec), lineBytes * 5);
    EXPECT_EQ(std::filesystem::file_size(dir / AnalyticsPublisher::kOlderFileName, ec), lineBytes * 10);
    AnalyticsLog log = AnalyticsLog::Read(dir.path());
    EXPECT_EQ(log.filesRead, 2u);
    EXPECT_EQ(log.skippedLines, 0u);
    // Events 0-9 went at the second rotation; 10-19 are the older file, 20-24 the current one.
    ASSERT_EQ(log.events.size(), 15u);
    EXPECT_EQ(log.events.front()["i"], 0);
    EXPECT_EQ(log.events.back()["i"], 4);
}

}  // namespace
