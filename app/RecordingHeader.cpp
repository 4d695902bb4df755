/*
 * Turns the starting conditions of a session into `#!` lines and back. When recording, Snapshot
 * collects the data folder's files and Write prints them in Base64 after the settings. For a
 * replay, Read parses the same lines, ApplyTo merges the settings into the options, and
 * PrepareFolder writes the files out. Write and ReadLine must agree on each keyword, since an
 * unknown one makes Read fail.
 */
#include "app/RecordingHeader.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/Base64.h"
#include "app/CommandLine.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr const char* kMagic = "#! spinners-recording 1";
constexpr uintmax_t kMaxFileBytes = 4u << 20;  // the store's own limit

// The two markers match anywhere in the name, so "a.bad-1" is left out as well as "a.tmp".
bool Skipped(const std::string& name) {
    return name == "analytics.jsonl" || name.find(".bad-") != std::string::npos ||
           name.find(".tmp") != std::string::npos;
}

// A recorded name comes from a file anyone may edit: only a plain name
// inside the folder is laid down.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// `line` must start with "#! ", which Read checks before the call. A branch that accepts its value
// returns true; a bad value falls through to the shared error. For "#! seed 12x" the parse stops
// at the x, short of the end, so the line is refused.
bool ReadLine(const std::string& line, RecordingHeader& h, std::string& error) {
    std::istringstream words(line.substr(3));
    std::string key, value, extra;
    words >> key >> value;
    if (key == "seed") {
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), h.seed);
        if (ec == std::errc() && p == value.data() + value.size()) return true;
    } else if (key == "clock" && !value.empty()) {
        h.clock = value;
        return true;
    } else if (key == "window" || key == "debug") {
        (key == "window" ? h.window : h.debug) = true;
        return true;
    } else if (key == "content" && !value.empty()) {
        h.contentDir = value;
        return true;
    } else if (key == "data" && value == "new") {
        return true;
    } else if (key == "file" && PlainName(value) && words >> extra) {
        if (auto bytes = Base64::Decode(extra)) {
            h.files.push_back({value, *bytes});
            return true;
        }
    }
    // Cut to 80 characters because a file line carries the whole file in Base64.
    error = "the recording's line '" + line.substr(0, 80) + "' is not understood";
    return false;
}

}  // namespace

std::vector<RecordingHeader::File> RecordingHeader::Snapshot(const std::filesystem::path& folder) {
    std::vector<File> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // When the size cannot be read, file_size returns the largest value, so that file is
        // skipped too.
        if (!entry.is_regular_file(ec) || Skipped(name) || entry.file_size(ec) > kMaxFileBytes) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.push_back({name, bytes.str()});
    }
    // Directory order is unspecified; sorting gives the same folder the same header.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return files;
}

void RecordingHeader::Write(std::ostream& out) const {
    out << kMagic << "\n#! seed " << seed << "\n#! clock " << clock << "\n";
    if (window) out << "#! window\n";
    if (debug) out << "#! debug\n";
    if (!contentDir.empty()) out << "#! content " << contentDir << "\n";
    if (files.empty()) out << "#! data new\n";
    for (const File& f : files) out << "#! file " << f.name << " " << Base64::Encode(f.bytes) << "\n";
    // Starting with "# " and not "#! ", this line is what ends the header in Read.
    out << "# Replay: spinners --headless --script THIS_FILE (on a new temporary data folder, or an empty"
           " --data-dir)\n";
}

std::optional<RecordingHeader> RecordingHeader::Read(std::istream& in, std::string& error) {
    std::string line;
    // `error` stays untouched here, which lets the caller tell a plain script from a malformed
    // header.
    if (!std::getline(in, line) || line != kMagic) return std::nullopt;
    RecordingHeader h;
    // Peeking leaves the first command in the stream for whoever reads the script next.
    while (in.peek() == '#' && std::getline(in, line)) {
        if (line.rfind("#! ", 0) != 0) break;
        if (!ReadLine(line, h, error)) return std::nullopt;
    }
    return h;
}

void RecordingHeader::ApplyTo(Options& options) const {
    // A seed or content folder from the command line wins, the clock and window mode always come
    // from the recording, and debug is on if either asks for it.
    if (!options.seedGiven) options.seed = seed;
    if (options.contentDir.empty()) options.contentDir = contentDir;
    options.startClock = clock;
    options.asWindow = window;
    options.debug = options.debug || debug;
}

bool RecordingHeader::PrepareFolder(const std::filesystem::path& folder, std::string& error) const {
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_empty(folder, ec)) {
        error = "the recording starts from its own data; " + folder.string() +
                " is not empty (give a new or empty --data-dir, or none)";
        return false;
    }
    std::filesystem::create_directories(folder, ec);
    for (const File& f : files) {
        if (!eng::WriteFileAtomic(folder / f.name, f.bytes)) {
            error = "cannot write " + (folder / f.name).string();
            return false;
        }
    }
    return true;
}
