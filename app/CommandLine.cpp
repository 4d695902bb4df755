/*
 * Turns the program's arguments into an Options value, or into one error message for the user.
 * ParseCommandLine reads the flags from left to right and checks each value on its own. Once all
 * are read, CheckReportFlags and CheckAutoplayFlags look at the combinations, so flags may come in
 * any order. When parsing fails, the options may be partly filled, and the caller should use only
 * the error.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // The whole text has to be the number: "12x" stops before the end and fails, as do an empty
    // text, a leading space or plus sign, and a value too large for T. Since `out` may already be
    // written when "12x" is refused, the result must be checked before the number is used.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

constexpr int kMaxAutoplayLevels = 1000000;
constexpr int kMaxAutoplayRuns = 10000;

bool CheckReportFlags(const Options& out, std::string& error) {
    if (!out.htmlFile.empty() && !out.analyticsReport) {
        error = "--html needs --analytics-report";
        return false;
    }
    // The report mode plays nothing, so flags that play, replay or record a session contradict it.
    if (out.analyticsReport && (out.autoplay || !out.scriptFile.empty() || !out.recordFile.empty())) {
        error = "--analytics-report only reads the data folder: no --autoplay, --script or --record";
        return false;
    }
    return true;
}

// Takes the options by non-const reference because a valid autoplay run also switches on headless
// mode.
bool CheckAutoplayFlags(Options& out, std::string& error) {
    if (!out.autoplay) {
        // The two "given" flags are needed because a count equal to its default looks the same as
        // one never set. The mode has no such flag, so `--mode main` without --autoplay passes.
        if (out.levelsGiven || out.runsGiven || out.mode != "main" || !out.plotFile.empty() || !out.reportFile.empty()) {
            error = "--levels, --mode, --runs, --report and --plot need --autoplay";
            return false;
        }
        return true;
    }
    if (!out.scriptFile.empty() || !out.recordFile.empty()) {
        error = "--autoplay takes no --script or --record: it plays by itself";
        return false;
    }
    out.headless = true;  // autoplay never opens a window
    return true;
}

}  // namespace

// The ranges and defaults in this text are written by hand. A changed limit or default has to be
// changed here too.
const char* UsageText() {
    return "usage: spinners [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--test-group N]\n"
           "                [--record FILE] [--content DIR] [--debug] [--platform android|ios|desktop]\n"
           "       spinners --headless --autoplay [--levels N | --mode gauntlet --runs N] [--seed N] [--data-dir DIR] [--report FILE] [--plot FILE]\n"
           "                [--content DIR]\n"
           "       spinners --analytics-report [--data-dir DIR] [--html FILE]\n"
           "  --headless       no window and no sound card; commands from --script FILE or standard input\n"
           "  --data-dir DIR   folder of everything the game stores (default: $XDG_DATA_HOME/spinners)\n"
           "  --seed N         seed of the game's random generator\n"
           "  --script FILE    headless commands, one a line\n"
           "  --test-group N   force the player's test group (1 to 3)\n"
           "  --platform P     play as android, ios or desktop (default); phones get app-open adverts\n"
           "  --autoplay       the game plays itself; progress on standard error, report on standard output\n"
           "  --levels N       autoplay: number of fights to play (default 10)\n"
           "  --mode M         autoplay: main (default) or gauntlet\n"
           "  --runs N         autoplay, gauntlet: number of whole runs to play (default 3)\n"
           "  --report FILE    autoplay: write the CSV report to FILE instead of standard output\n"
           "  --plot FILE      autoplay: draw the balance curve to FILE (PNG)\n"
           "  --record FILE    write the session as a driver script that --headless --script FILE replays\n"
           "  --content DIR    play on the content files in DIR (checked as the shipped ones are)\n"
           "  --debug          the debug panel (F1 in the window) and the driver's debug commands\n"
           "  --analytics-report  print the funnels of the data folder's analytics events\n"
           "  --html FILE      with --analytics-report: also write them as one HTML page\n";
}

// A repeated flag overwrites its earlier value, so the last one counts, while the first error ends
// the parse. --help only sets a flag and parsing goes on, so a bad flag after it still fails.
bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string& error) {
    // Starts at 1 because argv[0] holds the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Fetches the value of the current flag and moves `i` past it, so the loop doesn't read it
        // as a flag. The next argument is taken whatever it looks like: `--script --debug` names a
        // script file called "--debug".
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            // An empty folder or file name would silently mean "the default"
            // (for --data-dir the player's own folder).
            if (v.empty()) {
                error = std::string(arg) + " needs a value, got an empty one";
                return false;
            }
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (arg == "--script") {
            if (!value(v)) return false;
            out.scriptFile = v;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // The accepted range follows from the type of `seed`; a number that doesn't fit gets
            // the same message as text that isn't a number.
            if (!ParseNumber(v, out.seed)) {
                error = "--seed needs a whole number, got '" + std::string(v) + "'";
                return false;
            }
            out.seedGiven = true;
        } else if (arg == "--test-group") {
            if (!value(v)) return false;
            int group = 0;
            // Parsed into a local first, so the stored group changes only once the value is known
            // to be 1 to 3.
            if (!ParseNumber(v, group) || group < 1 || group > 3) {
                error = "--test-group needs 1, 2 or 3, got '" + std::string(v) + "'";
                return false;
            }
            out.testGroup = group;
        } else if (arg == "--record") {
            if (!value(v)) return false;
            out.recordFile = v;
        } else if (arg == "--content") {
            if (!value(v)) return false;
            out.contentDir = v;
        } else if (arg == "--debug") {
            out.debug = true;
        } else if (arg == "--platform") {
            if (!value(v)) return false;
            // Names must match exactly, in lower case: "iOS" is refused.
            if (v != "desktop" && v != "android" && v != "ios") {
                error = "--platform needs android, ios or desktop, got '" + std::string(v) + "'";
                return false;
            }
            out.platform = v;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--levels") {
            if (!value(v)) return false;
            // Both ends are included: 1 and 1000000 pass, 0 and 1000001 fail. The number is
            // written straight into the options, so a refused value stays there beside the error.
            if (!ParseNumber(v, out.levels) || out.levels < 1 || out.levels > kMaxAutoplayLevels) {
                error = "--levels needs a whole number from 1 to " + std::to_string(kMaxAutoplayLevels) + ", got '" +
                        std::string(v) + "'";
                return false;
            }
            out.levelsGiven = true;
        } else if (arg == "--mode") {
            if (!value(v)) return false;
            // Checked by name only; whether a mode makes sense without --autoplay is settled after
            // the loop.
            if (std::string(v) != "main" && std::string(v) != "gauntlet") {
                error = "--mode needs main or gauntlet, got '" + std::string(v) + "'";
                return false;
            }
            out.mode = v;
        } else if (arg == "--runs") {
            if (!value(v)) return false;
            if (!ParseNumber(v, out.runs) || out.runs < 1 || out.runs > kMaxAutoplayRuns) {
                error = "--runs needs a whole number from 1 to " + std::to_string(kMaxAutoplayRuns) + ", got '" +
                        std::string(v) + "'";
                return false;
            }
            out.runsGiven = true;
        } else if (arg == "--report") {
            if (!value(v)) return false;
            out.reportFile = v;
        } else if (arg == "--analytics-report") {
            out.analyticsReport = true;
        } else if (arg == "--html") {
            if (!value(v)) return false;
            out.htmlFile = v;
        } else if (arg == "--plot") {
            if (!value(v)) return false;
            out.plotFile = v;
        } else {
            // There are no positional arguments, so a bare word such as a file name without its
            // flag ends up here too.
            error = "unknown flag '" + std::string(arg) + "'";
            return false;
        }
    }
    // The second check runs only if the first passes, so the first message is kept.
    // `--analytics-report --autoplay` fails in the first, while `--analytics-report --levels 5`
    // gets through it and fails in the second.
    return CheckReportFlags(out, error) && CheckAutoplayFlags(out, error);
}
