#include "platform/services/AnalyticsPublisher.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace eng {

void AnalyticsPublisher::SetDataFolder(std::filesystem::path folder) {
    if (folder == folder_) return;
    folder_ = std::move(folder);
    fileBroken_ = false;
}

void AnalyticsPublisher::Publish(const nlohmann::json& event) {
    ++published_;
    recent_.push_back(event);
    if (recent_.size() > kRecentLimit) recent_.pop_front();
    if (folder_.empty() || fileBroken_) return;

    // Texts from players' devices may not be valid UTF-8; replace, never throw.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    if (deferred_) pending_ += line;
    else Write(line);
}

void AnalyticsPublisher::Flush() {
    if (pending_.empty()) return;
    std::string lines;
    lines.swap(pending_);
    if (!folder_.empty() && !fileBroken_) Write(lines);
}

void AnalyticsPublisher::Write(const std::string& lines) {
    if (AppendLine(folder_ / kFileName, lines)) return;
    // AppendLine has logged the cause. Stop trying for this run so a full or
    // read-only disk costs one error line, not one per event.
    fileBroken_ = true;
    Log::Warning("Analytics: events are kept in memory only from now on");
}

std::vector<nlohmann::json> AnalyticsPublisher::TakeRecent() {
    std::vector<nlohmann::json> out(recent_.begin(), recent_.end());
    recent_.clear();
    return out;
}

}  // namespace eng
