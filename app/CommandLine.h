#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the desktop default
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scriptFile;  // empty: standard input
    std::optional<int> testGroup;
    // The phone the game plays as: "desktop" (default), "android" or "ios".
    // The phone rules (app-open adverts) run only on the latter two.
    std::string platform = "desktop";
    bool help = false;
    // Autoplay: the game plays `levels` fights by itself (headless).
    bool autoplay = false;
    int levels = 10;
    bool levelsGiven = false;
    std::string mode = "main";  // "main" or "gauntlet"
    int runs = 3;                // gauntlet: whole runs to play
    bool runsGiven = false;
    std::string plotFile;    // empty: no plot
    std::string reportFile;  // empty: the CSV goes to standard output
    // Tools: record the session as a driver script, play on another content
    // folder, show the debug panel and take `debug` commands.
    std::string recordFile;  // empty: no recording
    std::string contentDir;  // empty: the shipped content
    bool debug = false;
    // Set by a recording (its header) rather than by a flag: the device clock
    // starts here ("yyyy-MM-ddTHH:mm:ssZ") and is simulated, and the services
    // behave as in the window (advert cards shown, window advert length).
    std::string startClock;
    bool asWindow = false;
    // The funnel report over the data folder's analytics events, printed,
    // and written as an HTML page to htmlFile when given.
    bool analyticsReport = false;
    std::string htmlFile;
};

// Parses the program's arguments. False (with `error` set) for an unknown
// flag, a flag without its value or with an empty one, or an autoplay flag
// without --autoplay.
bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string& error);
const char* UsageText();
