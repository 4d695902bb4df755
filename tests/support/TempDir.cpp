/*
 * Names each folder by label, process id and a running counter, so tests running side by side stay
 * apart.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <atomic>

TempDir::TempDir(const std::string& label) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("spinners-" + label + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // Taking ec keeps a failed delete from throwing, which in a destructor would terminate the
    // process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
