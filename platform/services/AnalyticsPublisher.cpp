#include "platform/services/AnalyticsPublisher.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

#include <fstream>

namespace eng {
namespace {

// The file's last byte; nullopt when it cannot be read.
std::optional<char> LastByte(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(-1, std::ios::end)) return std::nullopt;
    char c = 0;
    if (!in.get(c)) return std::nullopt;
    return c;
}

}  // namespace

void AnalyticsPublisher::SetDataFolder(std::filesystem::path folder) {
    if (folder == folder_) return;
    folder_ = std::move(folder);
    fileBroken_ = false;
    fileBytes_.reset();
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

// A kill (or a full disk) in the middle of an append can leave the file
// ending in part of a line. Appending straight after it would glue the next
// event onto the fragment and lose both; a newline first keeps the fragment
// a line of its own, which readers skip and count.
std::string AnalyticsPublisher::MendTornTail(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    fileBytes_ = ec ? 0 : size;
    if (ec || size == 0) return {};
    const std::optional<char> last = LastByte(file);
    if (!last || *last == '\n') return {};
    Log::Warning("Analytics: " + file.string() + " ended in a cut-off line; it is kept as a line of its own");
    return "\n";
}

void AnalyticsPublisher::RotateIfFull(const std::filesystem::path& file, size_t incoming) {
    if (rotateBytes_ == 0 || *fileBytes_ == 0 || *fileBytes_ + incoming <= rotateBytes_) return;
    std::error_code ec;
    std::filesystem::rename(file, folder_ / kOlderFileName, ec);
    if (ec) {
        Log::Warning("Analytics: could not rotate " + file.string() + ": " + ec.message());
        return;
    }
    Log::Info("Analytics: " + file.string() + " reached " + std::to_string(*fileBytes_) + " bytes; kept as " +
              kOlderFileName + ", a new file started");
    fileBytes_ = 0;
}

void AnalyticsPublisher::Write(const std::string& lines) {
    const std::filesystem::path file = folder_ / kFileName;
    std::string block = fileBytes_ ? std::string() : MendTornTail(file);
    RotateIfFull(file, lines.size());
    if (*fileBytes_ == 0) block.clear();  // a new file has no fragment to end
    block += lines;
    if (AppendLine(file, block)) {
        *fileBytes_ += block.size();
        return;
    }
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
