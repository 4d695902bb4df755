#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Where the game keeps its files: $XDG_DATA_HOME/spinners when that is an
// absolute path, else ~/.local/share/spinners (the current folder's
// "spinners-data" when no home is known).
std::filesystem::path DefaultDataFolder();

// Creates the folder if needed and proves it writable by creating and
// removing a probe file. On failure `error` says why.
bool EnsureWritableFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace eng
