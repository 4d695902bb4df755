#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

// Tuning values that movement, skills and scrap rewards read. Starts from the
// authored data when created; the developer panel may overwrite fields.
// Survives scene loads.
class TuningManager : public CustomSingleton<TuningManager> {
public:
    float speedMultiplier = 1;
    float speedCap = 1;
    int scrapRewardLevelBonusMultiplier = 5;
    int scrapRewardSpinnerMultiplier = 10;
    int aValue_spinnerScrapValue = 5;
    int bValue_spinnerScrapValue = 5;
    float cValue_spinnerScrapValue = 5;
    std::vector<float> skillFillMultipliers;
    std::vector<float> skillDurationMultipliers;
    std::vector<float> bossHpAndAttackMultiplier;  // developer panel only

    void Awake() override;
};
