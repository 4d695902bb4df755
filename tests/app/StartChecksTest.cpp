/*
 * Checks that bad input is met with a clear message and an exit code, never with a crash or a
 * silent default. It covers empty flag values, content files damaged one at a time in a copied
 * folder, and long random driver scripts. The copy reaches the game through the SPINNERS_CONTENT
 * environment variable, so the shipped files are never touched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Breaks one content file at its first field (a wrong type where the reader
// expects an object, a list, a number or a text) and returns that field's
// name as the checks name it.
std::string Break(const fs::path& file) {
    // A file that is not JSON has no fields, so it is emptied instead, and the checks are expected
    // to name it by "(lines)".
    if (file.extension() != ".json") {
        std::ofstream(file, std::ios::trunc) << "";
        return "(lines)";
    }
    // The ordered type keeps keys as the file lists them, so begin() is the first field written
    // there. The plain json type would sort them and break a different field. The root must not be
    // empty.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(std::ifstream(file));
    std::string field;
    if (root.is_array()) {
        root[0] = "broken";
        field = "[0]";
    } else {
        field = root.begin().key();
        root.begin().value() = "broken";
    }
    // Opening with trunc drops the old text, so the file holds only the damaged version. It
    // remains valid JSON, which makes the error one of type and not of syntax.
    std::ofstream(file, std::ios::trunc) << root.dump(2);
    return field;
}

}  // namespace

TEST(StartChecks, EmptyFlagValuesAreRefusedWithTheUsage) {
    // Each flag is given a value that is empty, which is a different mistake from leaving the
    // value out and has its own wording in the error.
    for (const char* args : {"--headless --data-dir ''", "--headless --script ''", "--headless --autoplay --report ''"}) {
        const GameProcess r = GameProcess::Run(args, "quit\n");
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(FirstLine(r.err).rfind("error: ", 0), 0u) << args << ": " << r.err;
        EXPECT_NE(r.err.find("got an empty one"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    }
}

// A broken content file stops the game at start, naming the file and the
// field, instead of letting it run (and a balance run report) on stand-ins.
TEST(StartChecks, EachBrokenContentFileStopsTheGameNamingFileAndField) {
    // Every pass gets a fresh copy with one broken file, so the error can only be about that file.
    for (const std::string& name : ShippedContent::Files()) {
        TempDir dir("content");
        const fs::path copy = dir / "content";
        fs::copy(content::ContentFolder(), copy, fs::copy_options::recursive);
        const std::string field = Break(copy / name);
        const std::string env = "SPINNERS_CONTENT=" + copy.string();
        const GameProcess r = GameProcess::Run("--headless --data-dir " + (dir / "data").string(), "quit\n", env);
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(FirstLine(r.err).rfind("error: ", 0), 0u) << r.err;
        // The expected text joins file, field and a colon: a list at the root of x.json would give
        // "x.json: [0]:".
        EXPECT_NE(r.err.find(name + ": " + field + ":"), std::string::npos) << name << ": " << r.err;
        // The autoplay is tried with this one file only, while the normal start is tried with all
        // of them.
        if (name != "spinners.json") continue;
        const GameProcess autoplay = GameProcess::Run("--headless --autoplay --levels 1", "", env);
        EXPECT_EQ(autoplay.exitCode, 1);
        EXPECT_NE(autoplay.err.find(name + ": " + field + ":"), std::string::npos) << autoplay.err;
        EXPECT_EQ(autoplay.out, "");  // no report on broken data
    }
}

// Seeded random driver lines, hostile numbers and names among them, against
// the binary: whatever the lines, the game answers each with output or an
// error line and never crashes. SPINNERS_FUZZ_LINES runs more by hand.
TEST(StartChecks, RandomDriverLinesNeverCrashTheGame) {
    const char* env = std::getenv("SPINNERS_FUZZ_LINES");
    // A value that is not a number gives 0 here, which leaves only the fixed opening lines and the
    // quit.
    const int lines = env ? std::atoi(env) : 500;
    // Ordinary values stand beside ones just past the int range on both sides, a float too large
    // for single precision, words that parse as special floats, plain text and a number beyond 64
    // bits.
    const std::vector<std::string> numbers = {"0", "1", "2", "5", "-1", "60", "2147483647", "2147483648",
                                              "-2147483649", "1e300", "nan", "inf", "x", "99999999999999999999"};
    const std::vector<std::string> names = {"Spawn", "SpawnRV", "fightButton", "noThanksButton", "coinMultiplierButton",
                                            "BladesPannelCloseButton", "SettingButton", "SettingCloseButton",
                                            "BossLevelSkipButton", "HardLevelSkipButton", "NoSuch"};
    const std::vector<std::string> keys = {"LevelNoInfinity", "SpawnBlade", "SpawnCost", "TotalCoinsFloat",
                                           "Spinner", "ConsecutiveLose", "Top1_Spinner", "Top1_1", "Top2_Spinner",
                                           "CurrentProgressLevel", "TotalScraps", "MissionFirstTime", "Sound"};
    for (uint32_t seed : {1u, 2u}) {
        // A fixed seed and a plain remainder make a failing script repeatable: the seed in the
        // message is enough to build it again.
        std::mt19937 rng(seed);
        auto pick = [&](const std::vector<std::string>& from) { return from[rng() % from.size()]; };
        // Gives 0 to n - 1, so small(40) is at most 39.
        auto small = [&](int n) { return std::to_string(rng() % n); };
        std::string script = "wait 2\nset int MissionFirstTime 1\n";
        for (int i = 0; i < lines; ++i) {
            switch (rng() % 12) {
                // Three times out of four the count is small and valid, and otherwise it comes
                // from the hostile list. This keeps the game moving, so that bad values also hit
                // it in the middle of play.
                case 0: script += "step " + (rng() % 4 ? small(40) : pick(numbers)); break;
                case 1: script += "wait " + (rng() % 4 ? "0." + small(10) : pick(numbers)); break;
                case 2: script += "tap " + pick(names); break;
                case 3: script += "drag " + (rng() % 4 ? small(12) : pick(numbers)) + " " + small(13); break;
                case 4: script += "pointer " + pick({"down", "move", "up", "sideways"}) + " " + pick(numbers) + " " + small(960); break;
                case 5: script += "set " + pick({"int", "float", "text"}) + " " + pick(keys) + " " + pick(numbers); break;
                // Builds texts such as Top1_2 or Top1_-1, which look like the names of other
                // settings, including ones that do not exist.
                case 6: script += "set text " + pick(keys) + " Top1_" + pick(numbers); break;
                case 7: script += "load " + pick({"0", "1", "1", "1", "2", "-1", "7"}); break;
                // Scene 1 is listed three times among seven entries, so it is loaded more often
                // than the others. The last two numbers are out of the ordinary range on purpose.
                case 8: script += pick({"state", "events", "background", "foreground", "delete Top1_Spinner", ""}); break;
                case 9: script += "ad " + pick({"rewarded", "interstitial", "appopen", "x"}) + " " + pick({"success", "fail", "unavailable"}); break;
                // The 30th of February is no date, and the last entry leaves out the time of day.
                case 10: script += "clock " + pick({"advance " + pick(numbers), "set 2024-02-30T00:00:00Z", "set 2025-06-01"}); break;
                default: script += pick({"tap fightButton", "step 120", "tap Spawn", "unknown command"}); break;
            }
            script += "\n";
        }
        TempDir dir("fuzz");
        const GameProcess r = GameProcess::Run("--headless --seed " + std::to_string(seed) + " --data-dir " +
                                                   dir.path().string(), script + "quit\n");
        // Asserted first because an exit code means nothing if the process did not end by itself.
        // At most the last 3000 characters of the error output are shown.
        ASSERT_TRUE(r.exited) << "seed " << seed << ": " << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
        // Failed commands are expected in such a script, so 1 is as good as 0.
        EXPECT_LE(r.exitCode, 1) << "seed " << seed;
        std::istringstream out(r.out);
        for (std::string line; std::getline(out, line);)
            EXPECT_TRUE(line.rfind("{", 0) == 0 || line.rfind("error: ", 0) == 0) << "seed " << seed << ": " << line;
    }
}
