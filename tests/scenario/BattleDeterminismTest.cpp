// A seeded fight played twice, in two processes of the real binary, must
// end with bit-identical fighters.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

// The SPINNERS_BIN environment variable wins over the path built into the test, so the same test
// can be pointed at another binary.
std::string Binary() {
    const char* bin = std::getenv("SPINNERS_BIN");
    return bin ? bin : SPINNERS_BIN_PATH;
}

// The `state` lines the run printed, in order.
std::vector<nlohmann::json> RunFight(uint64_t seed) {
    // The script and the data directory both live under this one object, so it has to outlast the
    // child process. Each run starts from its own data and not from what the other run saved.
    TempDir tmp("battle-determinism");
    const auto script = tmp / "in.txt";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // shell opens the script as the game's input.
    std::ofstream(script) << kDailyRewardClaimedNow <<
                             "set int SpawnCost 1\n"
                             "set float TotalCoinsFloat 100000\n"
                             "set int MissionFirstTime 1\n"
                             "set int LevelNoInfinity 2\n"
                             "load 1\n"
                             "wait 0.5\n"
                             "tap Spawn\ntap Spawn\ntap Spawn\ntap Spawn\ntap Spawn\ntap Spawn\ntap Spawn\ntap Spawn\n"
                             "wait 0.5\n"
                             "tap fightButton\n"
                             "wait 2\n"
                             "state\n"
                             "wait 6\n"
                             "state\n"
                             "quit\n";
    const std::string cmd = Binary() + " --headless --seed " + std::to_string(seed) + " --data-dir " +
                            (tmp / "data").string() + " < " + script.string() + " 2>/dev/null";
    // If the process can't be started, the list stays empty and the caller's check for two states
    // fails.
    std::vector<nlohmann::json> states;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return states;
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    pclose(pipe);
    // Output is scanned for the text that opens a JSON object and parsed up to the line's end. The
    // last argument of parse turns exceptions off, so a line that isn't JSON comes back discarded
    // and is skipped, as is an object without fighters.
    size_t at = 0;
    while ((at = out.find("{\"", at)) != std::string::npos) {
        const size_t end = out.find('\n', at);
        auto j = nlohmann::json::parse(out.substr(at, end - at), nullptr, false);
        if (!j.is_discarded() && j.contains("fighters")) states.push_back(j);
        at = end;
    }
    return states;
}

}  // namespace

TEST(BattleDeterminism, ASeededFightEndsBitIdenticalInTwoProcesses) {
    const auto first = RunFight(42);
    const auto second = RunFight(42);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // State 0 is taken 2 seconds after the fight button is tapped, state 1 another 6 seconds on,
    // so a drift is caught both early and late in the fight.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(first[i]["fighters"], second[i]["fighters"]) << "state " << i;
        EXPECT_EQ(first[i]["settings"]["TotalCoinsFloat"], second[i]["settings"]["TotalCoinsFloat"]);
    }
    EXPECT_GE(first[0]["fighters"]["count"].get<int>(), 6) << "a fight of many";
    // The fight really ran: fighters were hurt and moved.
    EXPECT_NE(first[0]["fighters"]["hash"], first[1]["fighters"]["hash"]);
    // Another seed plays another fight.
    const auto other = RunFight(43);
    // The size must be asserted before other[0] is read, because a failed run returns an empty
    // list.
    ASSERT_EQ(other.size(), 2u);
    EXPECT_NE(other[0]["fighters"]["hash"], first[0]["fighters"]["hash"]);
}
