#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The gauntlet's experience tables (content/gauntlet_xp.json): the least
// experience a won wave gives, by wave, and the cumulative experience at
// which each player level is left.
struct XPCatalog {
    std::vector<int> baseXPs;         // index 0 is wave 1; never empty
    std::vector<double> xpIntervals;  // rising; the last is never reached

    // The minimum of `wave` (1-based); waves past the list use its last entry.
    int BaseXP(int wave) const;
    // 1 + the number of thresholds not above `xp`.
    int LevelOf(long long xp) const;
    // The threshold that ends `level`, the last for a level past the list.
    double Threshold(int level) const;

    static bool Load(const std::filesystem::path& file, XPCatalog& out, std::string& error);
    static const XPCatalog& Shipped();
};
