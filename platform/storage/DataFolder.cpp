#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kProbePrefix = ".write-probe-";

// A kill between creating and removing a probe leaves it behind; whoever
// probes next clears them. Another process's probe lives for microseconds,
// and removing it early does it no harm.
void RemoveStaleProbes(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kProbePrefix)) fs::remove(it->path(), ec);
    }
}

}  // namespace

fs::path DefaultDataFolder() {
    // Relative values are to be ignored by the XDG convention.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "spinners";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / "spinners";
    return fs::path("spinners-data");
}

bool EnsureWritableFolder(const fs::path& folder, std::string& error) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create folder '" + dir.string() + "': " + ec.message();
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        error = "'" + dir.string() + "' is not a folder";
        return false;
    }
    RemoveStaleProbes(dir);
    const fs::path probe = dir / (std::string(kProbePrefix) + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "folder '" + dir.string() + "' is not writable: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace eng
