#pragma once
#include <vector>

#include "main_mode/SkillsSaveData.h"

// The owned skills in the stored settings: "<name>" holds the level (0 or
// absent: not owned), "<name>_SkillEffects" the missing charge.
class SkillsSaveManager {
public:
    // In catalogue order; every value range-checked where it is read.
    static std::vector<SkillsSaveData> GetOwnedSkills();
    // Writes level and missing charge of each; the frame's commit stores them.
    static void SaveOwnedSkills(const std::vector<SkillsSaveData>& owned);
};
