#pragma once
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

// The window build's log file, `spinners.log` in the data folder: every
// line at every level (the analytics traffic included), while the terminal
// shows only warnings and errors. A file above kRotateBytes at start is kept
// once as `spinners.log.1`, so the folder never grows without bound.
class LogFile {
public:
    static constexpr std::uintmax_t kRotateBytes = 4u << 20;
    static constexpr const char* kName = "spinners.log";

    // Starts mirroring the log into the file, lines kept so far first. False
    // (with one warning) when the file cannot be opened; the game goes on.
    bool Open(const std::filesystem::path& dataFolder);
    ~LogFile();

private:
    std::ofstream out_;
};
