/*
 * Picks a run's data folder, and deletes it at the end only if it was made up here.
 */
#include "app/RunFolder.h"

#include <unistd.h>

RunFolder::RunFolder(const std::string& given, const std::string& prefix) {
    if (!given.empty()) {
        path = given;
        return;
    }
    path = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::error_code ec;
    // Process ids recur, so an earlier run may have left files here.
    std::filesystem::remove_all(path, ec);
    owned = true;
}

RunFolder::~RunFolder() {
    std::error_code ec;
    if (owned) std::filesystem::remove_all(path, ec);
}
