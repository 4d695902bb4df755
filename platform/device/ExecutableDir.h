#pragma once
#include <filesystem>

namespace eng {

// The folder of the running program's own file (symbolic links resolved),
// so installed or copied programs find what ships beside them; empty when
// the system will not say.
std::filesystem::path ExecutableDir();

}  // namespace eng
