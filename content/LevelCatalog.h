#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/DiffucultyLevel.h"

// The authored difficulty curve (content/levels.json): one tier per level
// index 0..99, then a six-level loop for every index from 100 on (read at
// index mod 6). A boss level is decided by its index alone, so the loader
// insists that `boss` stands exactly on the indexes whose index + 1 is a
// multiple of 6; otherwise the strip and the announcements would disagree
// with the line-up.
struct LevelCatalog {
    static constexpr size_t kListedLevels = 100;
    static constexpr size_t kLoopLength = 6;

    std::vector<DiffucultyLevel> levelProgression;
    std::vector<DiffucultyLevel> levelProgressionLoop;

    static bool Load(const std::filesystem::path& file, LevelCatalog& out, std::string& error);
    // The shipped curve; on a load failure reports it (the game stops at
    // start, see ShippedContent) and holds a plain built-in curve.
    static const LevelCatalog& Shipped();
    static LevelCatalog Fallback();
};
