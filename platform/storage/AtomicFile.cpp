#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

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
    ++Counters().fsyncs;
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

// Creates or overwrites `path` with `content` and fsyncs and closes it.
// Empty on success, else what failed; a failed file is removed. An existing
// file is written over in place and then cut to length rather than opened
// with O_TRUNC: the store's commits rewrite a file of about the same size
// every time, and freeing all its pages only to take them again costs more
// than the write itself on tmpfs.
std::string WriteAndSync(const fs::path& path, std::string_view content) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return "creating '" + path.string() + "' failed: " + std::strerror(errno);
    ++Counters().writes;
    // Cut only what an older, longer content leaves behind the new one.
    const auto size = static_cast<off_t>(content.size());
    bool ok = WriteAll(fd, content);
    if (ok && ::lseek(fd, 0, SEEK_END) != size) ok = ::ftruncate(fd, size) == 0;
    if (ok) {
        ++Counters().fsyncs;
        ok = ::fsync(fd) == 0;
    }
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok) return {};
    ::unlink(path.c_str());
    return "writing '" + path.string() + "' failed: " + std::strerror(err);
}

}  // namespace

StorageCounters& Counters() {
    static StorageCounters counters;
    return counters;
}

std::optional<fs::path> WriteTempFile(const fs::path& path, std::string_view content) {
    fs::path tmp = path;
    tmp += ".tmp";
    const std::string error = WriteAndSync(tmp, content);
    if (error.empty()) return tmp;
    Log::Error("storage: " + error);
    return std::nullopt;
}

bool CommitTempFile(const fs::path& tmp, const fs::path& path) {
    // The folder is synced only when the name is new: a power cut could
    // otherwise lose the file altogether. A replaced name at worst comes back
    // as the file before, whole (its data was synced when it was written),
    // as the store's own swap does; a kill loses neither.
    struct stat existing {};
    const bool replacing = ::lstat(path.c_str(), &existing) == 0;
    ++Counters().renames;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        LogFailure("replacing", path, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!replacing) SyncDirectory(path.parent_path());
    return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view content) {
    auto tmp = WriteTempFile(path, content);
    return tmp && CommitTempFile(*tmp, path);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        bytes->reserve(static_cast<size_t>(info.st_size));
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) bytes.reset();
            if (n <= 0) break;
            bytes->append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

bool ReplaceKeepingPrevious(const fs::path& path, const fs::path& previous, std::string_view content,
                            std::string& error) {
    error = WriteAndSync(previous, content);
    if (!error.empty()) return false;
    ++Counters().renames;
    if (::renameat2(AT_FDCWD, previous.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) return true;
    // No file to swap with yet (a first save), or a filesystem without swaps.
    if (errno == ENOENT || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        if (::rename(previous.c_str(), path.c_str()) == 0) return true;
    }
    error = "replacing '" + path.string() + "' failed: " + std::strerror(errno);
    return false;
}

bool MoveAsideIfNotAFile(const fs::path& path, std::string_view what) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) return false;
    const fs::path aside = MoveAside(path);
    Log::Warning("storage: the " + std::string(what) + " '" + path.string() +
                 "' is not a file (a folder or another kind of entry); " +
                 (aside.empty() ? std::string("it could not be moved aside")
                                : "moved to '" + aside.string() + "'") +
                 "; starting fresh");
    return true;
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
