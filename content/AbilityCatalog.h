#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/GlyphIcon.h"

// The gauntlet's abilities; the numbers are the run file's stored values.
// `fireBlast` has no effect and no catalogue entry.
enum class AbilityTypes { freeze = 0, heal = 1, frenzy = 2, fireBlast = 3 };
inline constexpr int kAbilityTypeCount = 4;

// "freeze", ...: the member name, upper-cased on the cards.
const char* AbilityTypeName(AbilityTypes type);

// One authored ability: `stackedValues` holds three blocks of
// `maxStackUpCount` values, one per level: the strength, the charge one hit
// gives, the frenzy damage bonus.
struct AbilityInfo {
    AbilityTypes type = AbilityTypes::freeze;
    GlyphIcon icon;
    std::string description;  // "<X>" / "<Y>": the next level's strength / charge
    std::string lockedText;
    int maxStackUpCount = 10;
    std::vector<float> stackedValues;

    // By level (1-based); every index is clamped to the list.
    float GetStackedValue(int level) const { return At(level - 1); }
    float GetSecondStackedValue(int level) const { return At(maxStackUpCount + level - 1); }
    float GetThirdStackedValue(int level) const { return At(2 * maxStackUpCount + level - 1); }
    float At(int index) const;
};

class AbilityCatalog {
public:
    // The permanent upgrades price and cap every ability at this level.
    static constexpr int kMaxLevel = 10;

    std::vector<AbilityInfo> abilities;  // freeze, heal, frenzy: the bar's positions 0 to 2

    const AbilityInfo* Find(AbilityTypes type) const;
    const AbilityInfo* Find(int type) const;

    static bool Load(const std::filesystem::path& file, AbilityCatalog& out, std::string& error);
    static const AbilityCatalog& Shipped();
};
