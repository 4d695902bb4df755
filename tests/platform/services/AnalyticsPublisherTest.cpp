#include "platform/services/AnalyticsPublisher.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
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

}  // namespace
