#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// Stand-in of the analytics service: each published event becomes one JSON
// line of "analytics.jsonl" in the data folder, and the events since the last
// TakeRecent() are kept for the headless driver's `events` command.
// Publishing never fails towards the caller.
class AnalyticsPublisher {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // When an append would take the file above kRotateBytes, the file is
    // renamed to kOlderFileName (replacing the one there) and a new one is
    // started: the events on disk stay below twice the limit.
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";
    static constexpr size_t kRotateBytes = 8u * 1024u * 1024u;
    // Oldest events are dropped beyond this, so a driver that never asks
    // can't grow memory without bound.
    static constexpr size_t kRecentLimit = 2000;

    // An empty folder keeps events in memory only. Setting another folder retries
    // writing, after a failure.
    void SetDataFolder(std::filesystem::path folder);
    const std::filesystem::path& DataFolder() const { return folder_; }

    void Publish(const nlohmann::json& event);
    // With deferred writes (the running game), published lines wait for
    // Flush(), which the end-of-frame commit calls after the store's commit:
    // a kill can then lose the frame's events but never write an event whose
    // once-only flag the store has not kept, so no such event repeats.
    void DeferWrites(bool deferred) { deferred_ = deferred; }
    // Appends the waiting lines in one write; nothing to do costs nothing.
    void Flush();
    std::vector<nlohmann::json> TakeRecent();
    size_t PublishedCount() const { return published_; }
    // Tests rotate small files; 0 never rotates.
    void SetRotateBytes(size_t bytes) { rotateBytes_ = bytes; }

private:
    std::filesystem::path folder_;
    std::deque<nlohmann::json> recent_;
    size_t published_ = 0;
    bool fileBroken_ = false;  // the file failed once; no more attempts
    bool deferred_ = false;
    std::string pending_;  // whole lines, each ending in a newline
    size_t rotateBytes_ = kRotateBytes;
    // The file's size as this process knows it; unknown (nullopt) until the
    // first write after a folder is set, which also mends a torn last line.
    std::optional<uintmax_t> fileBytes_;
    void Write(const std::string& lines);
    std::string MendTornTail(const std::filesystem::path& file);
    void RotateIfFull(const std::filesystem::path& file, size_t incoming);
};

}  // namespace eng
