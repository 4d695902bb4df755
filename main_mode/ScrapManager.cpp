/*
 * Adds up the scrap of a level from defeated fighters and from a bonus that grows with the level
 * index. EmitPartical feeds the running total during the fight, GetTotalScrapReward adds the bonus
 * to it, and ScrapEvents reports the two parts separately at the end.
 */
#include "main_mode/ScrapManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/Boss.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/TuningManager.h"
#include "main_mode/UIManager.h"
#include "services/SpinnerMergeEventManager.h"

namespace {
// Stands in when there is no tuning instance, so the rewards can be worked out without one.
const TuningManager kDefaults;
const TuningManager& Tuning() {
    const TuningManager* t = TuningManager::instance();
    return t ? *t : kDefaults;
}
}  // namespace

int ScrapManager::ScrapOf(const CharacterBase& fighter) {
    if (dynamic_cast<const EnemySpinner*>(&fighter)) return fighter.level * Tuning().scrapRewardSpinnerMultiplier;
    if (const auto* boss = dynamic_cast<const Boss*>(&fighter))
        return static_cast<int>(std::nearbyint(boss->scrapReward));
    return 0;
}

void ScrapManager::EmitPartical(const CharacterBase& fighter) {
    // The display is given both the old and the new total.
    const int before = levelTotalSpinnerScrapCount;
    levelTotalSpinnerScrapCount += ScrapOf(fighter);
    if (UIManager* ui = UIManager::instance()) ui->UpdateScrapTextInGame(before, levelTotalSpinnerScrapCount);
}

int ScrapManager::GetTotalLevelScrapReward(int levelIndex) {
    // Saturates rather than overflows for a very high level and multiplier.
    const int64_t reward = int64_t{levelIndex} * Tuning().scrapRewardLevelBonusMultiplier;
    // A level index of 50000 with a multiplier of 50000 makes 2500000000, which is cut to
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(reward, INT32_MIN, INT32_MAX));
}

int ScrapManager::GetTotalScrapReward() const {
    return GetTotalLevelScrapReward(CheckedSettings::LevelIndex()) + levelTotalSpinnerScrapCount;
}

void ScrapManager::ScrapEvents(bool win) {
    levelWin = win;
    auto* reporter = SpinnerMergeEventManager::instance();
    if (!reporter) return;
    reporter->ScrapEarnFromSpinners(levelTotalSpinnerScrapCount, win ? "win" : "loss");
    // The index has not risen yet, hence the + 1: at index 4 this reports 5 times the multiplier,
    // the same bonus GetTotalScrapReward gives once the index is 5.
    if (win) reporter->ScrapEarnFromLevelBase(GetTotalLevelScrapReward(CheckedSettings::LevelIndex() + 1));
}
