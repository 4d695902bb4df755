#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// Reads back what AnalyticsPublisher wrote in a data folder: the rotated
// older file first, then the current one, oldest event first. A line that is
// not a whole JSON object (the cut-off last line a kill may leave, or any
// damage) is skipped and counted, never fatal.
struct AnalyticsLog {
    std::vector<nlohmann::json> events;
    size_t skippedLines = 0;
    size_t filesRead = 0;  // 0: the folder holds no analytics file

    static AnalyticsLog Read(const std::filesystem::path& folder);
    // One file's lines, appended to `into`; false when it cannot be opened.
    static bool ReadFile(const std::filesystem::path& file, AnalyticsLog& into);
};

}  // namespace eng
