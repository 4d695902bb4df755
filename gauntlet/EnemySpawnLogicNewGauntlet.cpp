/*
 * Turns the state of the run into a hit-point pool and spends that pool on enemies. The player's
 * living spinners and the spawns still affordable give the base, which is scaled by the chapter's
 * curve and cut by the stored modifiers. The spawn loop then buys template levels until its steps
 * run out. Stored values are read through range limits, and the chapter has to be updated before a
 * pool is computed, since the pools use the shared current chapter.
 */
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"

#include <algorithm>
#include <cmath>

#include "content/GauntletCatalog.h"
#include "content/SpinnerCatalog.h"
#include "foundation/GameRandom.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SpawnManagerGauntlet.h"
#include "platform/core/Log.h"
#include "services/OfflineEventManager.h"

using GS = GameSettingsGauntlet;

namespace {
int TemplateCount() { return SpinnerCatalog::Shipped().PlayerCount(); }
int Wave() { return StoredRange::Read(GS::GauntletLevelIndex, 1, 1000); }
float RV() { return StoredRange::Read(GS::ModifierTwoRVGauntlet, 0, EnemySpawnLogicNewGauntlet::kModifierMax); }
float Loss() {
    return StoredRange::Read(GS::ModifierTwoRunProgressGauntlet, 0, EnemySpawnLogicNewGauntlet::kModifierMax);
}
}  // namespace

ChapterDifficultyLevel EnemySpawnLogicNewGauntlet::ChapterFor(int wins) {
    return wins <= 0 ? ChapterDifficultyLevel::normal : wins == 1 ? ChapterDifficultyLevel::hard : ChapterDifficultyLevel::extreme;
}

void EnemySpawnLogicNewGauntlet::UpdateChapterDifficultyLevel() {
    currentChapterDifficultyLevel = ChapterFor(SaveManagerGauntlet::Get().GetRunNumOfWins());
}

// The arctangent keeps the factor positive and bounded. In the normal chapter it is about 0.67 at
// wave 1, exactly 1.25 at wave 10, and stays below about 2.04 however high the wave. Harder
// chapters have their midpoint earlier and swing wider.
float EnemySpawnLogicNewGauntlet::SCurve(int wave, ChapterDifficultyLevel chapter) {
    const float l = static_cast<float>(wave);
    float s = 0;
    switch (chapter) {
    case ChapterDifficultyLevel::normal: s = 1.25f + 0.5f * std::atan((l - 10) * 0.25f); break;
    case ChapterDifficultyLevel::hard: s = 1.6f + 0.8f * std::atan((l - 9) * 0.25f); break;
    case ChapterDifficultyLevel::extreme: s = 2 + 1.2f * std::atan((l - 8) * 0.25f); break;
    }
    eng::Log::Info("Gauntlet Spawn Logic:  SCurve Modifier is: " + std::to_string(s));
    return s;
}

float EnemySpawnLogicNewGauntlet::HP(int level) {
    // Levels outside the templates are clamped, so callers may subtract from a level without
    // checking: level 0 or -1 reads the first template.
    return SpinnerCatalog::Shipped().Player(std::clamp(level, 1, TemplateCount()) - 1).health;
}

int EnemySpawnLogicNewGauntlet::SpawnLevel() {
    const RunState* gm = RunState::instance();
    return (gm ? gm->GetSpawnIndexWithPowerUpBonus() : 0) + 1;
}

// Enemies are drawn from at most five levels below the spawn level: spawn level 8 gives floor 3,
// and levels up to 6 give 1.
int EnemySpawnLogicNewGauntlet::FloorLevel() { return std::max(SpawnLevel() - 5, 1); }

float EnemySpawnLogicNewGauntlet::GetTotalPlayerHP() {
    float sum = 0;
    if (const RunState* gm = RunState::instance()) {
        for (const PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners) {
            if (p->dead) continue;
            // Damaged spinners count as weaker ones.
            if (p->healthBeforeEffects < 0.33f * p->maxHealth) sum += HP(p->spinnerLevel - 2);
            else if (p->healthBeforeEffects < 0.66f * p->maxHealth) sum += HP(p->spinnerLevel - 1);
            else sum += p->maxHealth;
        }
    }
    eng::Log::Info("TotalPlayerHP " + std::to_string(sum));
    return sum;
}

float EnemySpawnLogicNewGauntlet::GetAbilityToSpawn() {
    const float price = StoredRange::Read(GS::GauntletSpawnCostFloat, 1, BalanceManagerGauntlet::kMaxCoins);
    // Counts how often the price can be doubled before it passes the coins: 800 coins at a price
    // of 100 give 3. Fewer coins than the price, or none at all, give 0.
    const float a = std::max(std::log2(BalanceManagerGauntlet::Coins() / price), 0.0f);
    eng::Log::Info("Gauntlet Spawn Logic:  AbilityToSpawn " + std::to_string(a));
    return a;
}

float EnemySpawnLogicNewGauntlet::GetEnemyBaseHPPoll() {
    const float t = GetTotalPlayerHP();
    const float a = GetAbilityToSpawn();
    const float floorHp = HP(FloorLevel());
    // Without this exit the power of zero would be 1 and add a whole spinner the player cannot
    // buy. With an ability of 3 the term below adds 1.5^3 = 3.375 times the spawn level's health.
    if (a == 0) return std::max(t, floorHp);
    return std::max(t + HP(SpawnLevel()) * std::pow(1.5f, a), floorHp);
}

float EnemySpawnLogicNewGauntlet::GetModifierTwo() {
    // Two full modifiers of 0.25 would make 0.5 but are cut to 0.4, so a pool keeps at least 60
    // percent of its size.
    const float m2 = std::clamp(Loss() + RV(), 0.0f, kModifierTwoMax);
    eng::Log::Info("Gauntlet Spawn Logic: RVModifier is: " + std::to_string(RV()));
    eng::Log::Info("Gauntlet Spawn Logic: LossModifier is: " + std::to_string(Loss()));
    eng::Log::Info("Gauntlet Spawn Logic: ModifierTwo is: " + std::to_string(m2));
    return m2;
}

float EnemySpawnLogicNewGauntlet::EnemySpawnLogicModifier() {
    const float e = OfflineEventManager::GetEnemySpawnLogicModifier();  // the test group's remote value
    if (std::isfinite(e) && e >= kRemoteMin && e <= kRemoteMax) return e;
    eng::Log::Warning("Gauntlet enemy spawn modifier " + std::to_string(e) + " out of range, clamped");
    // A finite value goes to the nearer limit; NaN or infinity becomes 1, which leaves the pool
    // undivided.
    return std::isfinite(e) ? std::clamp(e, kRemoteMin, kRemoteMax) : 1.0f;
}

float EnemySpawnLogicNewGauntlet::GetMinHpPool() {
    // The opening wave's base leaves out the coins, unlike GetEnemyBaseHPPoll.
    const float base = std::max(GetTotalPlayerHP(), HP(FloorLevel()));
    eng::Log::Info("Gauntlet Spawn Logic: Base HP pool is: " + std::to_string(base));
    const float pool = base * SCurve(1, currentChapterDifficultyLevel) * (1 - GetModifierTwo());
    eng::Log::Info("Gauntlet Spawn Logic: Final HP pool is: " + std::to_string(pool));
    return pool;
}

float EnemySpawnLogicNewGauntlet::GetMaxHpPool() {
    const float base = GetEnemyBaseHPPoll();
    eng::Log::Info("Gauntlet Spawn Logic: Base HP pool is: " + std::to_string(base));
    const int wave = Wave();
    float pool = base * SCurve(wave, currentChapterDifficultyLevel);
    // From wave 5 on, the pool is doubled as long as the run's attempt count is still 0.
    if (SaveManagerGauntlet::Get().GetRunNumOfAttempts() == 0 && wave >= 5) pool *= 2;
    pool *= 1 - GetModifierTwo();
    // ReMap(s - 1, 0, count - 1, 1, e); the content guarantees count >= 2.
    const float top = static_cast<float>(std::max(TemplateCount() - 1, 1));
    // The divisor grows in a straight line from 1 at spawn level 1 to the remote value at the
    // highest template. With 11 templates, a remote value of 3 and spawn level 6 it is 5 * 2 / 10
    // + 1 = 2, which halves the pool.
    const float divisor = static_cast<float>(SpawnLevel() - 1) * (EnemySpawnLogicModifier() - 1) / top + 1;
    // A spawn level above the last template could push the divisor to zero or below when the
    // remote value is under 1.
    pool /= std::max(divisor, kRemoteMin);
    eng::Log::Info("Gauntlet Spawn Logic: Final HP pool is: " + std::to_string(pool));
    return pool;
}

void EnemySpawnLogicNewGauntlet::CalculateInitialPool() {
    // This figure leaves out the doubling and the remote divisor that GetMaxHpPool applies.
    initialEnemyHpPool = GetEnemyBaseHPPoll() * SCurve(Wave(), currentChapterDifficultyLevel) * (1 - GetModifierTwo());
}

void EnemySpawnLogicNewGauntlet::GenerateEnemySpinners() {
    if (Wave() == 1) {
        SpawnEnemySpinnersRandomly(GetMinHpPool());
        BalanceManagerGauntlet::SetStarterCoins();
    } else {
        SpawnEnemySpinnersRandomly(GetMaxHpPool());
    }
}

int EnemySpawnLogicNewGauntlet::GetAffordableSpinnerLevel(float target, int floorLevel) {
    int best = 0;
    float bestHp = -1;
    // Every level is tried, so health need not rise with the level. Of equal healths the lowest
    // level wins, and 0 means that nothing fits.
    for (int level = std::max(floorLevel, 1); level <= TemplateCount(); ++level) {
        const float hp = HP(level);
        if (hp <= target && hp > bestHp) {
            best = level;
            bestHp = hp;
        }
    }
    return best;
}

void EnemySpawnLogicNewGauntlet::SpawnEnemySpinnersRandomly(float pool) {
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    if (!spawner) return;
    const int floorLevel = FloorLevel();
    int spawned = 0;
    for (int i = 0; i < kSpawnSteps; ++i) {
        const int r = GameRandom::Get().Range(0, 100);
        // Rolls up to 32 favour few strong enemies, 33 to 65 the middle, and higher ones many weak
        // enemies.
        currentSpawnBehaviour = r <= 32 ? SpawnBehaviour::highLevel : r <= 65 ? SpawnBehaviour::balanced : SpawnBehaviour::highAmount;
        const float f = static_cast<float>(spawner->GetEmptyEnemyGridCount());
        const float share = currentSpawnBehaviour == SpawnBehaviour::highLevel ? f / 3
                            : currentSpawnBehaviour == SpawnBehaviour::balanced ? f * 0.5f : f;
        // With 9 free cells and a pool of 900, the three behaviours aim at 300, 200 and 100 hit
        // points for this enemy. A share of at least 1 avoids dividing by zero and keeps the
        // target within the pool, so the subtraction below cannot overdraw it.
        const int level = GetAffordableSpinnerLevel(pool / std::max(share, 1.0f), floorLevel);
        if (level >= 1) {
            ++spawned;
            spawner->SpawnEnemySpinner(level);
            pool -= HP(level);
        }
    }
    // What is left goes into one more enemy, the strongest that still fits.
    const int last = GetAffordableSpinnerLevel(pool, floorLevel);
    if (last >= 1) {
        ++spawned;
        spawner->SpawnEnemySpinner(last);
    }
    // A pool too small for the floor level still yields one enemy, so the fight has an opponent.
    if (spawned == 0) spawner->SpawnEnemySpinner(floorLevel);
}

void EnemySpawnLogicNewGauntlet::UpdateModifierTwoRV(float input) {
    // Adds to the stored value, whereas SetModifierTwoRV replaces it.
    GS::ModifierTwoRVGauntlet.Set(std::clamp(RV() + input, 0.0f, kModifierMax));
}
void EnemySpawnLogicNewGauntlet::SetModifierTwoRV(float input) {
    GS::ModifierTwoRVGauntlet.Set(std::clamp(input, 0.0f, kModifierMax));
}
void EnemySpawnLogicNewGauntlet::ResetModifierTwoRV() { GS::ModifierTwoRVGauntlet.Delete(); }
void EnemySpawnLogicNewGauntlet::UpdateModifierTwoRunProgress(float input) {
    GS::ModifierTwoRunProgressGauntlet.Set(std::clamp(Loss() + input, 0.0f, kModifierMax));
}
void EnemySpawnLogicNewGauntlet::ResetModifierTwoRunProgress() { GS::ModifierTwoRunProgressGauntlet.Delete(); }
