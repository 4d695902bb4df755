#include "app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* UsageText() {
    return "usage: spinners [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--test-group N]\n"
           "  --headless       no window and no sound card; commands from --script FILE or standard input\n"
           "  --data-dir DIR   folder of everything the game stores (default: $XDG_DATA_HOME/spinners)\n"
           "  --seed N         seed of the game's random generator\n"
           "  --script FILE    headless commands, one a line\n"
           "  --test-group N   force the player's test group (1 to 3)\n";
}

bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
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
            if (!ParseNumber(v, out.seed)) {
                error = "--seed needs a whole number, got '" + std::string(v) + "'";
                return false;
            }
            out.seedGiven = true;
        } else if (arg == "--test-group") {
            if (!value(v)) return false;
            int group = 0;
            if (!ParseNumber(v, group) || group < 1 || group > 3) {
                error = "--test-group needs 1, 2 or 3, got '" + std::string(v) + "'";
                return false;
            }
            out.testGroup = group;
        } else {
            error = "unknown flag '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}
