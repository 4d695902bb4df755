/*
 * Plays real games by autoplay, in this process and in child processes, and compares the reports
 * of equal seeds as text. Each run gets a folder of its own, because a game carries its progress
 * on in its data folder. The choice of action, the summary and the flags are tested without a
 * game, on small boards, rows and argument lists built by hand. The helpers at the top run one
 * session and cut its CSV report into lines and fields.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AutoplayCommand.h"
#include "app/AutoplayPolicy.h"
#include "app/AutoplayReport.h"
#include "app/CommandLine.h"
#include "support/GameProcess.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

struct Played {
    int exitCode = -1;
    std::string out;
    std::string progress;
};

// Keeps the game's files in a "data" subfolder, so a test can put its own output, such as the
// plot, beside them. Report and progress go to separate streams because only the report is
// compared between runs.
Played Autoplay(const TempDir& dir, int levels, uint64_t seed, const std::string& plot = "") {
    Options options;
    options.autoplay = true;
    options.levels = levels;
    options.seed = seed;
    options.dataDir = (dir / "data").string();
    options.plotFile = plot;
    std::ostringstream out, progress;
    Played p;
    p.exitCode = AutoplayCommand::Run(options, out, progress);
    p.out = out.str();
    p.progress = progress.str();
    return p;
}

// A final newline adds no empty line at the end, so the size is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at each comma and knows no quoting. An empty last field is dropped ("a,b," gives two), so
// a row whose last column is blank fails the column count.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    return fields;
}

// Takes pairs of slot and level; the third value of an entry is simply 100 times its level.
// Without buttons there is nothing to tap, which leaves merging as the only possible action.
AutoplayView Board(std::vector<std::pair<int, int>> slotLevels, std::vector<std::string> buttons = {}) {
    AutoplayView view;
    for (auto [slot, level] : slotLevels) view.board.push_back({slot, level, 100.0f * level});
    view.buttons = std::move(buttons);
    return view;
}

}  // namespace

// Eight levels of the real game, twice in this process on new folders: the
// same seed must give the same report, row for row.
TEST(Autoplay, AShortRunIsRepeatableAndReportsEveryColumn) {
    // Only the first run draws a plot, so the equal reports also show that plotting changes
    // nothing in them.
    TempDir first("auto_a"), second("auto_b");
    const Played a = Autoplay(first, 8, 7, (first / "curve.png").string());
    const Played b = Autoplay(second, 8, 7);
    ASSERT_EQ(a.exitCode, 0) << a.out << a.progress;
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_EQ(a.out, b.out);

    // At least ten lines: the header, eight rows and one or more summary lines. Row n is therefore
    // lines[n], and the summary starts at lines[9].
    const std::vector<std::string> lines = Lines(a.out);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], AutoplayReport::CsvHeader());
    const size_t columns = Fields(lines[0]).size();
    EXPECT_EQ(columns, 21u);
    for (int row = 1; row <= 8; ++row) {
        const std::vector<std::string> f = Fields(lines[static_cast<size_t>(row)]);
        ASSERT_EQ(f.size(), columns) << lines[static_cast<size_t>(row)];
        EXPECT_EQ(f[0], std::to_string(row));
        EXPECT_TRUE(f[8] == "win" || f[8] == "lose" || f[8] == "timeout") << f[8];
        EXPECT_GT(std::stod(f[5]), 0.0);  // the board fought
        EXPECT_GT(std::stoi(f[6]), 0);    // against enemies
    }
    EXPECT_EQ(lines[9].rfind("# levels played 8", 0), 0u) << lines[9];
    EXPECT_EQ(Lines(a.progress).size(), 9u);  // a line a fight and the memory line

    // The plot is a PNG.
    std::ifstream png(first / "curve.png", std::ios::binary);
    // Zeroed first, so a missing or short file fails the comparison instead of comparing leftover
    // memory.
    std::array<unsigned char, 8> magic{};
    png.read(reinterpret_cast<char*>(magic.data()), magic.size());
    EXPECT_EQ(magic, (std::array<unsigned char, 8>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
}

// Another process with the same seed gives the same report as this one.
TEST(Autoplay, TheBinaryGivesTheSameReportForTheSameSeed) {
    TempDir here("auto_here"), there("auto_there");
    const Played inProcess = Autoplay(here, 4, 3);
    // The child's progress is dropped; the pipe carries only standard output, which must equal the
    // report written in this process.
    const std::string cmd = std::string(SPINNERS_BIN_PATH) + " --headless --autoplay --levels 4 --seed 3 --data-dir " +
                            (there / "data").string() + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    // Called only after the loop has read to the end of the output, since closing the pipe earlier
    // could end the child with SIGPIPE. It waits for the child, and a child ended by a signal
    // counts as -1 below.
    const int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    EXPECT_EQ(out, inProcess.out);
}

// The top of a long game: a board of the last level, a wallet of hundreds of
// billions and the price at its ceiling. Buying alone would outlast the
// level's preparation; autoplay buys its share of the level and fights.
TEST(Autoplay, AWalletOfBillionsAtThePriceCeilingStillReachesTheFight) {
    TempDir dir("auto_top");
    {
        // The block destroys this game before autoplay opens the same data folder and plays on
        // from what was stored here.
        HeadlessGame game(dir / "data");
        ASSERT_TRUE(game.BootToMainScene());
        // At these numbers the wallet would pay for 500 purchases (500 billion at 1 billion each).
        std::string script = "set int MissionFirstTime 1\nset int LevelNoInfinity 105\nset int SpawnBlade 41\n"
                             "set float TotalCoinsFloat 500000000000\nset int SpawnCost 1000000000\n";
        // Keys count from 1 and values from 0: Top50_1 holds Top1_0, up to Top50_4 with Top1_3.
        // The count set after the loop must match these four entries.
        for (int slot = 0; slot < 4; ++slot)
            script += "set text Top50_" + std::to_string(slot + 1) + " Top1_" + std::to_string(slot) + "\n";
        ASSERT_TRUE(game.Run(script + "set int Top50_Spinner 4\nquit"));
    }
    Options options;
    options.autoplay = true;
    options.levels = 1;
    options.seed = 3;
    options.dataDir = (dir / "data").string();
    std::ostringstream out, progress;
    ASSERT_EQ(AutoplayCommand::Run(options, out, progress), 0) << progress.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 2u);
    const std::vector<std::string> row = Fields(lines[1]);
    ASSERT_EQ(row.size(), 21u) << lines[1];
    // The stored level 105 is reported as 106, which shows that autoplay went on from the prepared
    // folder and not from a new game.
    EXPECT_EQ(row[1], "106");
    EXPECT_TRUE(row[8] == "win" || row[8] == "lose") << lines[1];
}

// One policy object serves the whole test and remembers purchases and refused merges, so the order
// of the checks matters.
TEST(AutoplayPolicy, MergesTheHighestPairFirstThenBuysWhileASlotIsFree) {
    AutoplayPolicy policy;
    // The farther slot of the highest pair goes onto the nearer one.
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}, {2, 1}, {3, 2}, {7, 2}}, {"Spawn"})), "drag 7 3");
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}, {3, 2}}, {"Spawn"})), "tap Spawn");
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}, {3, 2}}, {"SpawnRV"})), std::nullopt);  // only coins buy
    // Twelve spinners of twelve different levels: no pair to merge and no free slot, so nothing
    // happens although the button is there.
    AutoplayView full = Board({}, {"Spawn"});
    for (int slot = 0; slot < 12; ++slot) full.board.push_back({slot, slot + 1, 1});
    EXPECT_EQ(policy.BoardAction(full), std::nullopt);
    // A level's purchases stop at the limit; merges go on, and the next level buys again.
    policy.StartLevel();
    // Starts at 1 to stop one purchase short of the limit. The next check makes the last allowed
    // purchase and the one after it gets nothing. StartLevel has to come first, as an earlier
    // check already bought one.
    for (int i = 1; i < AutoplayPolicy::kPurchasesPerLevel; ++i) policy.BoardAction(Board({{0, 1}}, {"Spawn"}));
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}}, {"Spawn"})), "tap Spawn");
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}}, {"Spawn"})), std::nullopt);
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}, {2, 1}}, {"Spawn"})), "drag 2 0");
    policy.StartLevel();
    // A pair that did not merge is left alone until the next level.
    policy.RefuseMerge(2);
    // The refused number is a level, not a slot: the level 2 pair in slots 3 and 7 is passed over,
    // while the level 1 pair in slots 0 and 2 still merges.
    EXPECT_EQ(policy.BoardAction(Board({{0, 1}, {2, 1}, {3, 2}, {7, 2}})), "drag 2 0");
    policy.StartLevel();
    EXPECT_EQ(policy.BoardAction(Board({{3, 2}, {7, 2}})), "drag 7 3");
}

// A covering screen is closed only through a button that is in the view's list; until then there
// is no action, and the caller has to look again later.
TEST(AutoplayPolicy, ClosesCoveringScreensAndClaimsEveryThirdWin) {
    AutoplayView view = Board({});
    view.screens = {"UnlockBladePanel"};
    EXPECT_TRUE(AutoplayPolicy::BoardCovered(view));
    EXPECT_EQ(AutoplayPolicy::Dismissal(view), std::nullopt);  // its button does not take presses yet
    view.buttons = {"BladesPannelCloseButton"};
    EXPECT_EQ(AutoplayPolicy::Dismissal(view), "tap BladesPannelCloseButton");
    EXPECT_FALSE(AutoplayPolicy::BoardCovered(Board({})));
    EXPECT_FALSE(AutoplayPolicy::ClaimMultiplier(1));
    EXPECT_FALSE(AutoplayPolicy::ClaimMultiplier(2));
    EXPECT_TRUE(AutoplayPolicy::ClaimMultiplier(3));
    EXPECT_TRUE(AutoplayPolicy::ClaimMultiplier(6));
}

TEST(AutoplayReport, SummarisesWinsPerTenAndTheEnd) {
    std::vector<LevelRecord> rows;
    // Of the 13 rows, 3, 6, 9 and 12 are lost and 13 times out, which leaves 8 wins. The board's
    // level runs from 1 to 4, and the last wallet is 10 * 13 = 130.
    for (int i = 1; i <= 13; ++i) {
        LevelRecord r;
        r.row = i;
        r.level = i;
        r.board = {i % 4 + 1};
        r.result = i % 3 == 0 ? "lose" : (i == 13 ? "timeout" : "win");
        r.walletCoins = 10.0f * static_cast<float>(i);
        rows.push_back(r);
    }
    const AutoplaySummary s = AutoplayReport::Summarize(rows);
    EXPECT_EQ(s.won, 8);
    EXPECT_EQ(s.lost, 4);
    EXPECT_EQ(s.timeouts, 1);
    EXPECT_EQ(s.highestSpinner, 4);
    EXPECT_FLOAT_EQ(s.coinsAtEnd, 130.0f);
    ASSERT_EQ(s.winRatePerTen.size(), 2u);
    EXPECT_FLOAT_EQ(s.winRatePerTen[0], 0.7f);
    // The last group is divided by the rows it has, not by ten: of rows 11 to 13 only 11 is won.
    // The first ten lose 3, 6 and 9, hence 0.7.
    EXPECT_FLOAT_EQ(s.winRatePerTen[1], 1.0f / 3.0f);
    std::ostringstream out;
    AutoplayReport::WriteSummary(s, out);
    EXPECT_NE(out.str().find("timed out 1"), std::string::npos);
    EXPECT_NE(out.str().find("passed the time cap"), std::string::npos);
}

TEST(AutoplayReport, LongestLosingStreakCountsReplaysOfOneLevel) {
    // Losses on different levels are separate streaks; a win ends one.
    const std::vector<std::pair<int, const char*>> fights = {
        {5, "lose"}, {5, "win"}, {6, "lose"}, {6, "lose"}, {6, "timeout"}, {6, "win"}, {7, "lose"}, {8, "lose"}};
    std::vector<LevelRecord> rows;
    for (const auto& [level, result] : fights) {
        LevelRecord r;
        r.level = level;
        r.result = result;
        rows.push_back(r);
    }
    const AutoplaySummary s = AutoplayReport::Summarize(rows);
    // The timeout counts as a loss here: lose, lose, timeout on level 6 make three before the win.
    EXPECT_EQ(s.longestLosingStreak, 3);
    EXPECT_EQ(s.longestLosingStreakLevel, 6);
    std::ostringstream out;
    AutoplayReport::WriteSummary(s, out);
    EXPECT_NE(out.str().find("# longest losing streak 3 (level 6)"), std::string::npos);
}

// Each list starts with the program's name, as argv does. A case that must fail differs from a
// valid line by one missing, bad or conflicting flag.
TEST(AutoplayCommandLine, AutoplayFlagsAreCheckedAndUnknownFlagsStillFail) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"spinners", "--headless", "--autoplay", "--levels", "200", "--seed", "1", "--plot", "c.png"}, true},
        {{"spinners", "--autoplay", "--report", "r.csv"}, true},
        {{"spinners", "--levels", "5"}, false},  // without --autoplay
        {{"spinners", "--autoplay", "--levels", "0"}, false},
        {{"spinners", "--autoplay", "--levels", "many"}, false},
        {{"spinners", "--autoplay", "--plot"}, false},
        {{"spinners", "--autoplay", "--script", "s.txt"}, false},
        {{"spinners", "--autoplay", "--bogus"}, false},
    };
    for (const Case& c : cases) {
        Options options;
        std::string error;
        EXPECT_EQ(ParseCommandLine(static_cast<int>(c.args.size()), c.args.data(), options, error), c.ok)
            << c.args.back() << ": " << error;
        if (c.ok) {
            // Autoplay implies headless: the second case never passes --headless, yet the option
            // must be set.
            EXPECT_TRUE(options.headless && options.autoplay);
        }
    }
}

// Whole gauntlet runs play to their ends, back to the run start each time,
// and the same seed gives the same report.
TEST(GauntletAutoplay, RunsFinishAndRepeatForTheSameSeed) {
    TempDir first("gauntlet_auto_a"), second("gauntlet_auto_b");
    const std::string args = " --headless --autoplay --mode gauntlet --runs 2 --seed 1 --data-dir ";
    const GameProcess a = GameProcess::Run(args + (first / "data").string(), "");
    const GameProcess b = GameProcess::Run(args + (second / "data").string(), "");
    // Stops here if the process did not exit by itself, because the exit code means nothing then.
    ASSERT_TRUE(a.exited);
    EXPECT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.err.find("stopped"), std::string::npos) << a.err;
    EXPECT_EQ(a.out, b.out);
    std::istringstream lines(a.out);
    int summaries = 0;
    for (std::string line; std::getline(lines, line);) {
        // Other report lines are skipped; only those that begin with "# run " count, one for each
        // of the two runs asked for.
        if (line.rfind("# run ", 0) != 0) continue;
        ++summaries;
        EXPECT_EQ(line.find("gems paid 0,"), std::string::npos) << line;  // a run pays 1 + 2 + ... of its waves
    }
    EXPECT_EQ(summaries, 2) << a.out;
}
