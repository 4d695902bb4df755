/*
 * Collects the events of both analytics files into one log by parsing them line by line, where a
 * missing file adds nothing and doesn't stop the other from being read.
 */
#include "platform/services/AnalyticsLogReader.h"

#include <fstream>
#include <string>

#include "platform/services/AnalyticsPublisher.h"

namespace eng {

bool AnalyticsLog::ReadFile(const std::filesystem::path& file, AnalyticsLog& into) {
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    ++into.filesRead;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;  // the mended end of a cut-off line leaves none, but be lenient
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        // Parsing without exceptions yields a discarded value for bad text; valid JSON that isn't
        // an object, such as 42, is skipped too.
        if (event.is_discarded() || !event.is_object()) {
            ++into.skippedLines;
            continue;
        }
        into.events.push_back(std::move(event));
    }
    return true;
}

AnalyticsLog AnalyticsLog::Read(const std::filesystem::path& folder) {
    AnalyticsLog log;
    ReadFile(folder / AnalyticsPublisher::kOlderFileName, log);
    ReadFile(folder / AnalyticsPublisher::kFileName, log);
    return log;
}

}  // namespace eng
