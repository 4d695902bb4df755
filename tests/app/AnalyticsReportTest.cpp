#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsLogReader.h"
#include "platform/storage/AtomicFile.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

// The funnel report over a real session's analytics file.
namespace {

namespace fs = std::filesystem;

std::string Line(const std::string& text, const std::string& label) {
    const size_t at = text.find("\n" + label + " ");
    if (at == std::string::npos) return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// A session long enough to reach the first onboarding steps and a fight.
void FirstSession(const fs::path& dir) {
    const GameProcess played =
        GameProcess::Run("--headless --autoplay --levels 3 --seed 1 --data-dir " + dir.string(), "");
    EXPECT_EQ(played.exitCode, 0) << played.err;
}

constexpr const char* kCutLine = "{\"name\":\"game_action\",\"categ";

TEST(AnalyticsReport, PrintsTheFunnelsAndWritesASelfContainedPage) {
    TempDir dir("report");
    FirstSession(dir / "data");
    const fs::path page = dir / "report.html";
    const GameProcess r = GameProcess::Run(
        "--analytics-report --data-dir " + (dir / "data").string() + " --html " + page.string(), "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("0 damaged line(s) skipped; 0 event(s) not in the catalogue"), std::string::npos) << r.out;
    for (const char* section : {"Onboarding steps", "Rewarded videos by placement", "Interstitials by placement",
                                "Economy by currency and source", "Gauntlet"})
        EXPECT_NE(r.out.find(std::string("\n") + section + "\n"), std::string::npos) << section;
    EXPECT_NE(Line(r.out, "first_spawn").find(" 1"), std::string::npos) << r.out;
    EXPECT_NE(Line(r.out, "start_battle").find(" 1"), std::string::npos) << r.out;
    EXPECT_FALSE(Line(r.out, "coins: spawn_spinner").empty()) << r.out;

    const auto html = eng::ReadFile(page);
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("class=\"bar\""), std::string::npos);
    EXPECT_NE(html->find("first_spawn"), std::string::npos);
    // Nothing is fetched from anywhere: no scripts, no links, no addresses.
    for (const char* outside : {"<script", "http:", "https:", "<link", "src="})
        EXPECT_EQ(html->find(outside), std::string::npos) << outside;
}

TEST(AnalyticsReport, FlagsAreCheckedAndAMissingFileIsAnError) {
    TempDir dir("report");
    EXPECT_EQ(GameProcess::Run("--html x.html", "").exitCode, 2);
    EXPECT_EQ(GameProcess::Run("--analytics-report --autoplay", "").exitCode, 2);
    const GameProcess none = GameProcess::Run("--analytics-report --data-dir " + dir.path().string(), "");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no analytics events"), std::string::npos) << none.err;
}

// SIGKILLs of the real binary while it appends events, and a file whose last
// line a kill cut short: every later run appends whole lines, and the report
// reads the file, telling how many lines it skipped.
TEST(AnalyticsReport, KillsDuringAppendsLeaveAFileTheReportReads) {
    TempDir dir("report");
    const fs::path data = dir / "data";
    for (const char* after : {"0.3", "0.6", "0.9", "1.2"}) {
        const std::string cmd = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen timeout -s KILL ") + after +
                                " " + GameProcess::Binary() + " --headless --autoplay --levels 40 --seed 1 --data-dir " +
                                data.string() + " >/dev/null 2>&1";
        std::system(cmd.c_str());
        // What a kill between the two halves of a write leaves.
        std::ofstream(data / "analytics.jsonl", std::ios::app) << kCutLine;
    }
    FirstSession(data);
    // The next run ended each cut line before its own first event.
    std::ifstream raw(data / "analytics.jsonl");
    for (std::string line; std::getline(raw, line);) {
        if (nlohmann::json::parse(line, nullptr, false).is_discarded()) {
            EXPECT_EQ(line, kCutLine);
        }
    }
    const eng::AnalyticsLog log = eng::AnalyticsLog::Read(data);
    EXPECT_EQ(log.skippedLines, 4u);
    EXPECT_GT(log.events.size(), 100u);

    const GameProcess r = GameProcess::Run("--analytics-report --data-dir " + data.string(), "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("4 damaged line(s) skipped; 0 event(s) not in the catalogue"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("skipped 4 damaged line(s)"), std::string::npos) << r.err;
}

}  // namespace
