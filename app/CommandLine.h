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
    bool help = false;
};

// Parses the program's arguments. False (with `error` set) for an unknown
// flag or a flag without its value.
bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string& error);
const char* UsageText();
