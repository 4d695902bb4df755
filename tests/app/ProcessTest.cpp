/*
 * Starts the game as a separate process, feeds it driver lines and judges it by its exit code and
 * printed output. Tests that need persistence run it twice on one data folder: the first run
 * changes settings and the second prints the state it loaded. Each test makes its own temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

// These run the real binary as a player's script would.
namespace {

using Result = GameProcess;

Result RunGame(const std::string& args, const std::string& script) { return GameProcess::Run(args, script); }

// If the state is the very first line, no newline precedes it: rfind gives npos, and adding 1
// wraps to 0, the start of the text.
nlohmann::json LastState(const std::string& out) {
    // The last `state` line, whatever key sorts first in it.
    const size_t start = out.rfind("\n{") + 1;
    return nlohmann::json::parse(out.substr(start, out.find('\n', start) - start));
}

TEST(Process, BootsToTheMainSceneAndKeepsItsStoreAcrossRuns) {
    TempDir dir("proc");
    const std::string args = "--headless --data-dir " + dir.path().string();
    Result first = RunGame(args, "wait 2\nstate\nset int LevelNoInfinity 4\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const auto s = LastState(first.out);
    EXPECT_EQ(s["scene"], 1);
    EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 75);
    EXPECT_TRUE(s["settings"]["BaseAppVersion"].is_string());

    Result second = RunGame(args, "wait 1\nstate\n");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(LastState(second.out)["settings"]["LevelNoInfinity"], 4);
}

TEST(Process, AKillInTheMiddleOfSettingsChangesLeavesAReadableStore) {
    TempDir dir("kill");
    const std::string args = "--headless --data-dir " + dir.path().string();
    std::string script = "wait 1\n";
    // The loop ends on 39, so 39 is the value the next run must load. The 999 stands after the
    // kill and must never be applied.
    for (int i = 0; i < 40; ++i) script += "set int LevelNoInfinity " + std::to_string(i) + "\n";
    script += "set float TotalCoinsFloat 5.5\nkill\nset int LevelNoInfinity 999\n";
    Result killed = RunGame(args, script);
    EXPECT_EQ(killed.exitCode, 0);
    Result next = RunGame(args, "wait 1\nstate\n");
    const auto s = LastState(next.out);
    EXPECT_EQ(s["settings"]["LevelNoInfinity"], 39);
    EXPECT_EQ(s["settings"]["TotalCoinsFloat"], 5.5);
}

TEST(Process, BadFlagsAndFoldersFailClearly) {
    // Exit code 2 is for a command line that cannot be understood, here an unknown flag and then a
    // flag without its value.
    EXPECT_EQ(RunGame("--headless --frobnicate", "").exitCode, 2);
    EXPECT_EQ(RunGame("--headless --seed", "").exitCode, 2);
    TempDir dir("blocked");
    std::ofstream(dir / "file") << "not a folder";
    EXPECT_NE(RunGame("--headless --data-dir " + (dir / "file").string(), "quit\n").exitCode, 0);
}

TEST(Process, AFailedCommandMakesTheExitCodeNonZero) {
    TempDir dir("fail");
    Result r = RunGame("--headless --data-dir " + dir.path().string(), "tap NoSuchButton\nquit\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << r.out;
}

}  // namespace
