/*
 * Derives one health and one damage value from the whole player board and writes them to every
 * boss on the roster. BossLogicB refreshes the win rate first, so both the formulas and the other
 * readers of winRate see the current one.
 */
#include "main_mode/BossManager.h"

#include "content/TuningCatalog.h"
#include "main_mode/Boss.h"
#include "main_mode/FightRoster.h"
#include "main_mode/LevelProgressTracker.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Log.h"
#include "platform/ui/UiText.h"

BossManager::BossStats BossManager::ComputeBossStats(int n, int b, float h, float d, float w) {
    const float N = static_cast<float>(n), B = static_cast<float>(b);
    BossStats s;
    // Four players with 400 health against two bosses give 400 / 4 / 2 = 50; eight with 800 give
    // 50 * 1.2 = 60.
    s.damage = n <= 7 ? h / N / B : h / N / B * (1.0f + 0.1f * B);
    const float a = n <= 7 ? 0.5f : 0.8f;
    // With total damage 40, two bosses and four players, win rate 1 gives 40 * 2.5 / 2 = 50 health
    // and 0.5 gives 40.
    s.health = d * (B + a - (1.0f - w)) / B;
    return s;
}

void BossManager::UpdateWinRate() {
    // Without a tracker the last known rate stays in use.
    if (const LevelProgressTracker* tracker = LevelProgressTracker::instance()) winRate = tracker->GetWinRate();
    if (winRateText) winRateText->text = "Win Rate: " + std::to_string(winRate);
}

void BossManager::BossLogicB() {
    UpdateWinRate();
    const std::vector<PlayerSpinner*> players = FightRoster::Players();
    const std::vector<CharacterBase*>& roster = FightRoster::Enemies();
    // The formulas divide by both counts; a fight without player spinners
    // is lost at once, so the bosses keep what they have.
    if (players.empty() || roster.empty()) {
        eng::Log::Warning("BossManager: no player spinners or no bosses; boss stats unchanged");
        return;
    }
    float h = 0, d = 0;
    for (const PlayerSpinner* p : players) h += p->health, d += p->damage;
    const BossStats stats = ComputeBossStats(static_cast<int>(players.size()), static_cast<int>(roster.size()), h, d, winRate);
    const float health = stats.health * TuningCatalog::Shipped().bossHealthMultiplier;
    for (CharacterBase* enemy : roster)
        if (auto* boss = dynamic_cast<Boss*>(enemy)) {
            boss->health = health;
            boss->maxHealth = health;
            boss->damage = stats.damage;
        }
}
