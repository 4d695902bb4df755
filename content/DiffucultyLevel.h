#pragma once
#include <optional>
#include <string_view>

// Difficulty tier of a main-mode level; stored and compared as an integer.
enum class DiffucultyLevel { superEasy = 0, easy = 1, medium = 2, hard = 3, boss = 4 };

// The member name ("hard"), as the level lists and the developer label spell it.
constexpr std::string_view DiffucultyLevelName(DiffucultyLevel level) {
    switch (level) {
        case DiffucultyLevel::superEasy: return "superEasy";
        case DiffucultyLevel::easy: return "easy";
        case DiffucultyLevel::medium: return "medium";
        case DiffucultyLevel::hard: return "hard";
        case DiffucultyLevel::boss: return "boss";
    }
    return "easy";
}

constexpr std::optional<DiffucultyLevel> DiffucultyLevelFromName(std::string_view name) {
    for (int i = 0; i <= 4; ++i) {
        const auto level = static_cast<DiffucultyLevel>(i);
        if (DiffucultyLevelName(level) == name) return level;
    }
    return std::nullopt;
}
