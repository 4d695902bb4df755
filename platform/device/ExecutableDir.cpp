/*
 * Asks Linux for the running program's path through /proc/self/exe; the error_code form turns a
 * failed read into an empty path instead of an exception.
 */
#include "platform/device/ExecutableDir.h"

#include <system_error>

namespace eng {

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace eng
