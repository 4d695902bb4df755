#pragma once
#include <filesystem>
#include <string>

// When and how long bonus spinners are offered (content/bonus_spinners.json).
// Seconds are game time between fights.
struct BonusSpinnerCatalog {
    float dissappearTime = 12;       // an unclaimed offer stays this long
    int firstOfferLevelIndex = 2;    // offers start on this level index (0-based)
    float mergeWait = 0.5f;          // from a merge to its offer
    float lostLevelWait = 1.5f;      // from the start of a level after a loss to its offer
    float cooldownAfterClaim = 15;   // from a claim to the next ready offer

    static bool Load(const std::filesystem::path& file, BonusSpinnerCatalog& out, std::string& error);
    static const BonusSpinnerCatalog& Shipped();
};
