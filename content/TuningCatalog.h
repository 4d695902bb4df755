#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The authored tuning values (content/tuning.json) that TuningManager and the
// enemy budget start from.
struct TuningCatalog {
    float speedMultiplier = 9.0f;  // movement acceleration scale
    float speedCap = 7.5f;         // world units per second
    float difficultyMultiplier = 1.0f;  // 1 leaves the enemy budget unchanged
    // Scales the bosses' health after it follows the board (optional, 1).
    float bossHealthMultiplier = 1.0f;
    int scrapRewardLevelBonusMultiplier = 5;
    int scrapRewardSpinnerMultiplier = 10;
    int aValue_spinnerScrapValue = 5;
    int bValue_spinnerScrapValue = 5;
    float cValue_spinnerScrapValue = 5.0f;
    // By skill card position (three cards).
    std::vector<float> skillFillMultipliers{1.0f, 1.0f, 1.0f};
    // Index 0 freeze, 1 frenzy, 2 spare.
    std::vector<float> skillDurationMultipliers{1.0f, 1.0f, 1.0f};

    static bool Load(const std::filesystem::path& file, TuningCatalog& out, std::string& error);
    // On a load failure reports it (the game stops at start, see
    // ShippedContent) and keeps the built-in values above.
    static const TuningCatalog& Shipped();
};
