/*
 * Runs the balance tool and the game as child processes on copies of the shipped content in which
 * one tuning value is changed. A good value has to show in the results, and a bad one has to stop
 * the run with a message that names it. ContentWith makes the copy, and RunBalance or GameProcess
 * then plays on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

// tools/balance runs the real game's autoplay across seeds; kept small here.
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tool learns which game binary to run from SPINNERS_BIN. Its output and errors both land in
// `log`, which the tests read for messages. The result is -1 if the shell did not exit normally.
int RunBalance(const std::string& args, const fs::path& log) {
    const fs::path tool = fs::path(SPINNERS_CONTENT_DIR).parent_path() / "tools" / "balance";
    const std::string cmd = "SPINNERS_BIN=" + GameProcess::Binary() + " " + tool.string() + " " + args + " > " +
                            log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A copy of the shipped content with one tuning value changed.
fs::path ContentWith(const TempDir& dir, const std::string& key, const nlohmann::json& value) {
    // The copy is always named "tuned" and nothing is overwritten, so a second call for the same
    // folder throws unless the first copy was removed.
    const fs::path copy = dir / "tuned";
    fs::copy(SPINNERS_CONTENT_DIR, copy, fs::copy_options::recursive);
    nlohmann::json tuning = nlohmann::json::parse(Read(copy / "tuning.json"));
    tuning[key] = value;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a child process reads it.
    std::ofstream(copy / "tuning.json", std::ios::trunc) << tuning.dump(2);
    return copy;
}

TEST(BalanceLab, ComparesTwoContentFoldersOnOneSelfContainedPage) {
    TempDir dir("balance");
    const fs::path tuned = ContentWith(dir, "bossHealthMultiplier", 2.0);
    const fs::path out = dir / "page";
    ASSERT_EQ(RunBalance("--seeds 1-2 --levels 7 --jobs 2 --compare " + tuned.string() + " --out " + out.string(),
                         dir / "log.txt"),
              0)
        << Read(dir / "log.txt");
    const std::string page = Read(out / "index.html");
    // The three texts that must be present also guard the two absence checks below, which an empty
    // page would pass.
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("tuned (compared)"), std::string::npos);
    EXPECT_NE(page.find("Boss levels"), std::string::npos);
    // Nothing is fetched: no address and no outside script or style.
    EXPECT_EQ(page.find("http"), std::string::npos);
    EXPECT_EQ(page.find(" src="), std::string::npos);
}

TEST(BalanceLab, RefusesBadArgumentsAndContentThatFailsItsChecks) {
    TempDir dir("balance-bad");
    // Bad arguments exit with 2, before any content matters; content that fails its checks exits
    // with 1.
    EXPECT_EQ(RunBalance("--seeds 5-1 --levels 3 --out " + (dir / "p").string(), dir / "a.txt"), 2);
    EXPECT_EQ(RunBalance("--seeds 1 --levels 0 --out " + (dir / "p").string(), dir / "b.txt"), 2);
    const fs::path broken = ContentWith(dir, "bossHealthMultiplier", -1);
    EXPECT_EQ(RunBalance("--seeds 1 --levels 2 --content " + broken.string() + " --out " + (dir / "p").string(),
                         dir / "c.txt"),
              1);
    const std::string log = Read(dir / "c.txt");
    EXPECT_NE(log.find("tuning.json"), std::string::npos) << log;
    EXPECT_NE(log.find("bossHealthMultiplier"), std::string::npos) << log;
}

// The first boss fight (level 6) of seed 2: its enemy health, column 8.
double BossHealth(const std::string& contentArgs) {
    // `contentArgs` is appended as it is, so it must be empty or begin with a space. Twelve fights
    // leave room to replay lost levels before the boss.
    GameProcess run = GameProcess::Run("--headless --autoplay --levels 12 --seed 2" + contentArgs, "");
    std::istringstream csv(run.out);
    std::string line;
    // Stops with the first boss row in `line`. Without one it runs to the end of the output, and
    // the check below fails the test.
    while (std::getline(csv, line) && line.find(",boss,") == std::string::npos) {
    }
    std::istringstream cells(line);
    std::string cell;
    for (int i = 0; i < 8; ++i) std::getline(cells, cell, ',');
    EXPECT_NE(line.find(",boss,"), std::string::npos) << run.out;
    return std::atof(cell.c_str());
}

TEST(ContentFolder, TheGamePlaysOnTheGivenFolderAndChecksItAsStrictly) {
    TempDir dir("content");
    const fs::path doubled = ContentWith(dir, "bossHealthMultiplier", 2.0);
    const double shipped = BossHealth("");
    EXPECT_GT(shipped, 0);
    // Each report is off by at most 0.05. Doubling the shipped value makes that 0.1, and with the
    // other 0.05 the difference stays within 0.15.
    EXPECT_NEAR(BossHealth(" --content " + doubled.string()), shipped * 2, 0.2);  // the report rounds to 0.1
    fs::remove_all(doubled);

    // A valid number but too large, so the refusal comes from the value's range. The message must
    // name both the key and the folder given.
    const fs::path tuned = ContentWith(dir, "bossHealthMultiplier", 1000);
    GameProcess refused = GameProcess::Run("--headless --content " + tuned.string(), "quit\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("bossHealthMultiplier"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(tuned.string()), std::string::npos) << refused.err;
}

}  // namespace
