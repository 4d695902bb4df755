#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/GlyphIcon.h"

// The gauntlet's power-ups. The numbers are the stored values of the run
// file and the catalogue's positions: entry i of the catalogue has type i.
enum class PowerUpTypes {
    critMaster = 0,
    sharpCorners = 1,
    strongBuild = 2,
    ghostform = 3,
    zap = 4,
    bloodthirst = 5,
    survivor = 6,
    dodge = 7,
    mergeMaster = 8,
    firstBlow = 9,
    minorHealing = 10,
    majorHealing = 11,
    smallCoins = 12,
    spawnUpgrade = 13,
};
inline constexpr int kPowerUpTypeCount = 14;

// The member name ("critMaster"), as the run file's readers and `state` show it.
const char* PowerUpTypeName(PowerUpTypes type);
std::optional<PowerUpTypes> PowerUpTypeFromName(const std::string& name);
// Chance and result in two blocks of three (ghost form, zap, bloodthirst).
bool IsTwoValueType(PowerUpTypes type);
// The types whose rules apply them once on claiming (healings, coins, spawn).
bool IsOneShotType(PowerUpTypes type);

// One authored power-up. Stackable entries rise from level 1 to
// `maxStackUpCount` (at most 3, the levels the firing rules know) and hold
// three values per block: the chance or value by level, then for two-value
// types the result by level. One-shot entries have `maxStackUpCount` 0.
struct PowerUpInfo {
    PowerUpTypes type = PowerUpTypes::critMaster;
    std::string powerUpName;
    GlyphIcon icon;
    std::string description;  // "<X>" / "<Y>": the next level's value / result
    int maxStackUpCount = 0;
    std::vector<float> stackedValues;

    bool OneShot() const { return maxStackUpCount == 0; }
    // The value of `index` inside block `block` (0 or 1), the index clamped
    // to that block, so a look-up never reads the other block; 0 with no
    // values.
    float BlockValue(int block, int index) const;
    int BlockSize() const;
};

class PowerUpCatalog {
public:
    static constexpr int kMaxLevel = 3;

    std::vector<PowerUpInfo> powerUps;  // every type once, in type order

    const PowerUpInfo* Find(PowerUpTypes type) const;
    const PowerUpInfo* Find(int type) const;

    static bool Load(const std::filesystem::path& file, PowerUpCatalog& out, std::string& error);
    static const PowerUpCatalog& Shipped();
};
