#include "main_mode/ScrapManager.h"

#include <cmath>

#include "foundation/settings/GameSettings.h"
#include "main_mode/Boss.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/TuningManager.h"
#include "main_mode/UIManager.h"
#include "services/SpinnerMergeEventManager.h"

namespace {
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
    const int before = levelTotalSpinnerScrapCount;
    levelTotalSpinnerScrapCount += ScrapOf(fighter);
    if (UIManager* ui = UIManager::instance()) ui->UpdateScrapTextInGame(before, levelTotalSpinnerScrapCount);
}

int ScrapManager::GetTotalLevelScrapReward(int levelIndex) {
    return levelIndex * Tuning().scrapRewardLevelBonusMultiplier;
}

int ScrapManager::GetTotalScrapReward() const {
    return GetTotalLevelScrapReward(GameSettings::LevelNoInfinity.Get()) + levelTotalSpinnerScrapCount;
}

void ScrapManager::ScrapEvents(bool win) {
    levelWin = win;
    auto* reporter = SpinnerMergeEventManager::instance();
    if (!reporter) return;
    reporter->ScrapEarnFromSpinners(levelTotalSpinnerScrapCount, win ? "win" : "loss");
    if (win) reporter->ScrapEarnFromLevelBase(GetTotalLevelScrapReward(GameSettings::LevelNoInfinity.Get() + 1));
}
