#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

void LogFailure(std::string_view what, const fs::path& path, int err) {
    Log::Error("storage: " + std::string(what) + " '" + path.string() + "' failed: " + std::strerror(err));
}

// Writes all bytes, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes a rename durable. Best effort: some filesystems refuse fsync on a
// directory, and the rename itself is already atomic.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path NextFreeBadName(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        fs::path candidate = path;
        candidate += ".bad-" + std::to_string(n);
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
    return {};
}

}  // namespace

std::optional<fs::path> WriteTempFile(const fs::path& path, std::string_view content) {
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("creating", tmp, errno);
        return std::nullopt;
    }
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        LogFailure("writing", tmp, err);
        ::unlink(tmp.c_str());
        return std::nullopt;
    }
    return tmp;
}

bool CommitTempFile(const fs::path& tmp, const fs::path& path) {
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        LogFailure("replacing", path, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view content) {
    auto tmp = WriteTempFile(path, content);
    return tmp && CommitTempFile(*tmp, path);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool AppendLine(const fs::path& path, std::string_view line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("opening", path, errno);
        return false;
    }
    std::string record(line);
    if (record.empty() || record.back() != '\n') record += '\n';
    bool ok = WriteAll(fd, record);
    int err = errno;
    ::close(fd);
    if (!ok) LogFailure("appending to", path, err);
    return ok;
}

fs::path MoveAside(const fs::path& path) {
    fs::path target = NextFreeBadName(path);
    if (target.empty() || ::rename(path.c_str(), target.c_str()) != 0) {
        LogFailure("moving aside", path, target.empty() ? EEXIST : errno);
        return {};
    }
    return target;
}

fs::path CopyAside(const fs::path& path) {
    fs::path target = NextFreeBadName(path);
    auto bytes = ReadFile(path);
    if (target.empty() || !bytes || !WriteFileAtomic(target, *bytes)) {
        Log::Error("storage: copying aside '" + path.string() + "' failed");
        return {};
    }
    return target;
}

}  // namespace eng
