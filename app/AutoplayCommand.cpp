/*
 * Plays the game without a window and reports on it. Run silences the log, sets up a data folder
 * and the game, then hands over to RunGauntlet or to an AutoplayRunner that calls back after a
 * level with its record. The records go to the progress stream as they arrive, and to the CSV,
 * summary and plot at the end. Reports are written even if play stopped early, and the exit code
 * then still tells of the stop.
 */
#include "app/AutoplayCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AutoplayReport.h"
#include "app/AutoplayRunner.h"
#include "app/CommandLine.h"
#include "app/CurvePlot.h"
#include "app/GameApp.h"
#include "app/GauntletAutoplay.h"
#include "app/HeadlessDriver.h"
#include "app/RunFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace {

// Rows whose resident memory goes into the progress output as its own line.
bool IsMemoryCheckpoint(int row, int last) { return row == 100 || row == 1000 || row == last; }

// Levels {3, 1} give "L3 L1"; the separator depends on whether any text is there yet.
std::string Board(const std::vector<int>& levels) {
    std::string text;
    for (int l : levels) text += (text.empty() ? "L" : " L") + std::to_string(l);
    return text.empty() ? "empty" : text;
}

void PrintProgress(std::ostream& progress, const LevelRecord& r, int total, double wallSeconds) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "autoplay %d/%d: level %d (%s) %s in %.1f s, board %zu (%s, hp %.0f) vs %d enemies (hp %.0f), "
                  "wallet %.0f coins %d gems %d scrap | wall-clock %.1f s, rss %ld KiB\n",
                  r.row, total, r.level, r.tier.c_str(), r.result.c_str(), r.fightSeconds, r.board.size(),
                  Board(r.board).c_str(), r.boardHealth, r.enemyCount, r.enemyHealth, r.walletCoins, r.walletGems,
                  r.walletScrap, wallSeconds, AutoplayCommand::ResidentKiB());
    // Flushed at once, so someone watching a long run sees the line when the level ends and not
    // when a buffer fills.
    progress << line << std::flush;
}

// Game log lines on standard error would bury the progress: only warnings
// and errors go there.
void QuietLog() {
    // With the echo off, the sink set below decides what reaches standard error. It stays in place
    // until SetSink(nullptr) at the end of a run.
    eng::Log::SetEchoToStderr(false);
    eng::Log::SetSink([](const eng::LogLine& line) {
        if (line.level >= eng::LogLevel::Warning)
            std::fprintf(stderr, "[%s] %s\n", eng::Log::LevelName(line.level), line.text.c_str());
    });
}

bool WriteReport(const Options& options, const std::vector<LevelRecord>& records, std::ostream& out) {
    // The CSV is built in memory first, so the file is written in one atomic step from the
    // complete text.
    std::ostringstream csv;
    AutoplayReport::WriteCsv(records, csv);
    if (options.reportFile.empty()) {
        out << csv.str();
    } else if (!eng::WriteFileAtomic(options.reportFile, csv.str())) {
        std::fprintf(stderr, "spinners: could not write the report %s\n", options.reportFile.c_str());
        // Leaves before the summary: when the report file fails, nothing goes to `out`.
        return false;
    }
    AutoplayReport::WriteSummary(AutoplayReport::Summarize(records), out);
    return true;
}

// Whole gauntlet runs: the wave rows and the run summaries, to standard
// output or --report FILE.
int RunGauntlet(GameApp& app, HeadlessDriver& driver, const Options& options, std::ostream& out) {
    GauntletAutoplay play(app, driver);
    std::string error;
    const bool played = play.Play(options.runs, error);
    // Sent whether or not play succeeded, and before the report is written.
    driver.Execute("quit");
    if (!played) std::fprintf(stderr, "spinners: gauntlet autoplay stopped: %s\n", error.c_str());
    std::ostringstream report;
    play.Write(report);
    bool ok = played;
    if (options.reportFile.empty()) out << report.str();
    else ok = eng::WriteFileAtomic(options.reportFile, report.str()) && ok;
    // Run returns straight from this function, so the sink must be taken down here as well as at
    // the end of Run.
    eng::Log::SetSink(nullptr);
    return ok ? 0 : 1;
}

}  // namespace

long AutoplayCommand::ResidentKiB() {
    std::ifstream status("/proc/self/status");
    // Looks for a line such as "VmRSS:   51200 kB". The number starts after the 6 characters of
    // the label; strtol skips the blanks and stops at the unit, giving 51200. Where the file does
    // not exist, the loop body never runs.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

int AutoplayCommand::Run(const Options& given, std::ostream& out, std::ostream& progress) {
    QuietLog();
    Options options = given;
    // Changed on a copy, so the caller's options stay as given.
    options.headless = true;
    const RunFolder folder(options.dataDir, "spinners-autoplay-");
    // Must be set before Init, so that the game starts on the run's folder. `folder` is a local of
    // Run and so outlives the game, which is declared after it.
    options.dataDir = folder.path.string();
    GameApp app;
    std::string error;
    if (!app.Init(options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    std::ostringstream driverOutput;
    // The driver writes to its own buffer, which keeps its replies out of the report on `out`. The
    // buffer is declared first, so it outlives the driver.
    HeadlessDriver driver(app, driverOutput);
    if (options.mode == "gauntlet") return RunGauntlet(app, driver, options, out);
    AutoplayRunner runner(app, driver, driverOutput);
    const auto wallStart = std::chrono::steady_clock::now();
    // Captures Run's locals by reference, which is sound because Play calls it while Run is still
    // active.
    runner.onLevel = [&](const LevelRecord& r) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        PrintProgress(progress, r, options.levels, wall);
        // With 1000 levels this prints at rows 100 and 1000; with 100 levels row 100 is also the
        // last and prints once.
        if (IsMemoryCheckpoint(r.row, options.levels))
            progress << "autoplay memory: resident " << ResidentKiB() << " KiB at level " << r.row << "\n" << std::flush;
    };
    std::vector<LevelRecord> records;
    const bool played = runner.Play(options.levels, records, error);
    driver.Execute("quit");
    if (!played) std::fprintf(stderr, "spinners: autoplay stopped after %zu fights: %s\n", records.size(), error.c_str());
    // WriteReport comes first so that the fights played before a stop are still reported.
    bool ok = WriteReport(options, records, out) && played;
    // Tried even after a failed report, since the records are still in memory; a failed plot only
    // turns the exit code to 1.
    if (!options.plotFile.empty() && !CurvePlot::Save(records, options.plotFile, error)) {
        std::fprintf(stderr, "spinners: %s\n", error.c_str());
        ok = false;
    }
    eng::Log::SetSink(nullptr);
    return ok ? 0 : 1;
}
