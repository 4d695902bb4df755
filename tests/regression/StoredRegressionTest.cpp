// Each mode's checked-in driver script, played by the real binary on a new
// data folder with a fixed seed, must print the `state` lines stored next to
// it. A change in behaviour shows as a JSON patch; when the change is meant,
// write the new expectations with
//   SPINNERS_REGRESSION_UPDATE=1 build/release/tests/test_regression
// and commit them with the change.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kHere = fs::path(__FILE__).parent_path();

std::string Binary() {
    const char* bin = std::getenv("SPINNERS_BIN");
    return bin ? bin : SPINNERS_BIN_PATH;
}

// Every `state` line the script printed, in order; `ok` is false when the
// driver reported an error or the process did not exit 0.
json Play(const std::string& mode, bool& ok) {
    TempDir tmp("regression-" + mode);
    const std::string cmd = Binary() + " --headless --seed 1 --data-dir " + (tmp / "data").string() + " --script " +
                            (kHere / (mode + ".script")).string() + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    json states = json::array();
    ok = pipe != nullptr;
    if (!pipe) return states;
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    ok = pclose(pipe) == 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{", 0) == 0)
            states.push_back(json::parse(line));
        else
            ok = false;  // an `error:` line
    }
    return states;
}

class StoredRegression : public testing::TestWithParam<std::string> {};

TEST_P(StoredRegression, TheScriptPrintsTheStoredStates) {
    const std::string mode = GetParam();
    bool ok = false;
    const json actual = Play(mode, ok);
    ASSERT_TRUE(ok) << mode << ".script failed to play";
    ASSERT_FALSE(actual.empty());
    const fs::path expectedFile = kHere / (mode + ".expected.json");
    if (std::getenv("SPINNERS_REGRESSION_UPDATE")) {
        std::ofstream(expectedFile) << actual.dump(1) << "\n";
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    std::ifstream in(expectedFile);
    ASSERT_TRUE(in) << "no " << expectedFile << "; write it with SPINNERS_REGRESSION_UPDATE=1";
    const json expected = json::parse(in);
    EXPECT_EQ(expected, actual) << mode << ": what changed, as a JSON patch from the stored states:\n"
                                << json::diff(expected, actual).dump(1);
}

INSTANTIATE_TEST_SUITE_P(Modes, StoredRegression, testing::Values("main_mode", "gauntlet"));

}  // namespace
