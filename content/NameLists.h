#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/RandomName.h"

// The shipped name lists: content/names.txt (one username a line) and
// content/nameswithflags.json (a list of {"flag", "names"}).
class NameLists {
public:
    // Lines split at line feeds; a trailing carriage return is dropped and
    // empty lines are skipped, so a final newline or a Windows file adds no
    // blank name.
    static std::vector<std::string> SplitLines(std::string_view text);

    // Both loaders leave `out` untouched on failure and set `error` to
    // "<file name>: <field or line>: <problem>".
    static bool LoadNames(const std::filesystem::path& file, std::vector<std::string>& out, std::string& error);
    static bool LoadNamesWithFlags(const std::filesystem::path& file, std::vector<RandomName>& out,
                                   std::string& error);

    // Loaded once; on a failure the error is logged and the list is empty
    // (the pickers then log and leave their texts as they are).
    static const std::vector<std::string>& ShippedNames();
    static const std::vector<RandomName>& ShippedNamesWithFlags();
};
