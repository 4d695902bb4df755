#pragma once
#include <filesystem>
#include <string>

// The data folder of a run: the given one, or (when none is given) a new
// temporary folder removed afterwards, so a run that plays by itself or
// replays a recording neither reads nor changes the player's own save.
struct RunFolder {
    std::filesystem::path path;
    bool owned = false;
    RunFolder(const std::string& given, const std::string& prefix);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
};
