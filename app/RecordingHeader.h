#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Options;

// The start of a recorded session, written as `#!` lines at the top of its
// driver script (comments to the driver): the seed, the device clock, how
// the services behaved (window or headless, debug panel, content folder) and
// the data folder as it was, file by file (or a note that it was new).
struct RecordingHeader {
    struct File {
        std::string name;   // a plain file name inside the data folder
        std::string bytes;
    };
    uint64_t seed = 1;
    std::string clock;  // "yyyy-MM-ddTHH:mm:ssZ"
    bool window = false;
    bool debug = false;
    std::string contentDir;  // empty: the shipped content
    std::vector<File> files;  // empty: the data folder was new

    // The files of `folder` a replay needs (the analytics log and copies set
    // aside as damaged are left out).
    static std::vector<File> Snapshot(const std::filesystem::path& folder);
    void Write(std::ostream& out) const;
    // Nothing when the script does not start with a recording header;
    // `error` is set when it does but a line is malformed.
    static std::optional<RecordingHeader> Read(std::istream& in, std::string& error);

    // What the header fixes, unless the command line said otherwise.
    void ApplyTo(Options& options) const;
    // Lays the recorded files into `folder`, which must be new or empty so
    // the replay starts where the recording did.
    bool PrepareFolder(const std::filesystem::path& folder, std::string& error) const;
};
