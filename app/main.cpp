/*
 * Turns the command line into a report, an autoplay, a window game or a headless game. The first
 * two return before a session or an app is built; the others share one path through Prepare, Init
 * and, when recording, the recorder's Open. Prepare must run before Init because it may change the
 * options Init reads.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AnalyticsReportCommand.h"
#include "app/AutoplayCommand.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/LogFile.h"
#include "app/SessionRecorder.h"
#include "app/SessionStart.h"
#include "app/WindowLoop.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "error: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.analyticsReport) return AnalyticsReportCommand::Run(options, std::cout, std::cerr);
    if (options.autoplay) return AutoplayCommand::Run(options, std::cout, std::cerr);
    // The window build keeps the terminal for warnings and errors; all the
    // rest goes to the log file. Headless runs echo information lines too.
    eng::Log::SetEchoToStderr(true, options.headless ? eng::LogLevel::Info : eng::LogLevel::Warning);
    // Declared before the app and so destroyed after it: the replay folder it owns outlives the
    // game.
    SessionStart session;
    if (!session.Prepare(options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    GameApp app;
    if (!app.Init(options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    SessionRecorder recorder(app);
    if (!options.recordFile.empty()) {
        if (!recorder.Open(options.recordFile, session.recording(), error)) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 1;
        }
        // Attached only once Open has succeeded, so a failed recording ends the run before a frame
        // is played.
        app.SetRecorder(&recorder);
        app.Listen(&recorder);
    }
    if (!options.headless) {
        LogFile logFile;
        logFile.Open(app.dataFolder());
        return WindowLoop::Run(app);
    }

    HeadlessDriver driver(app, std::cout);
    if (options.scriptFile.empty()) return driver.Run(std::cin);
    // Prepare read this file through a stream of its own; a new one starts at the top again.
    std::ifstream script(options.scriptFile);
    if (!script) {
        std::fprintf(stderr, "error: cannot read the script %s\n", options.scriptFile.c_str());
        return 1;
    }
    return driver.Run(script);
}
