/*
 * Copies the shipped tuning values into the live fields on waking, replacing the defaults, so
 * later edits to those fields leave the catalogue as it was.
 */
#include "main_mode/TuningManager.h"

#include "content/TuningCatalog.h"

void TuningManager::Awake() {
    const TuningCatalog& t = TuningCatalog::Shipped();
    speedMultiplier = t.speedMultiplier;
    speedCap = t.speedCap;
    scrapRewardLevelBonusMultiplier = t.scrapRewardLevelBonusMultiplier;
    scrapRewardSpinnerMultiplier = t.scrapRewardSpinnerMultiplier;
    aValue_spinnerScrapValue = t.aValue_spinnerScrapValue;
    bValue_spinnerScrapValue = t.bValue_spinnerScrapValue;
    cValue_spinnerScrapValue = t.cValue_spinnerScrapValue;
    skillFillMultipliers = t.skillFillMultipliers;
    skillDurationMultipliers = t.skillDurationMultipliers;
    // Reserves room without adding elements; the vector's size stays as it was.
    bossHpAndAttackMultiplier.reserve(2);
}
