#pragma once
#include "content/SkillCatalog.h"

// One owned skill. The missing charge is what the card still lacks: 1 is
// empty, 0 is ready to cast.
struct SkillsSaveData {
    SkillTypes skilltype = SkillTypes::freeze;
    int skillLevel = 1;
    float skillLockPercentage = 1;
};
