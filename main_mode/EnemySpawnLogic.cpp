/*
 * Builds an ordinary level's enemy side by turning the strength the player could reach into a
 * health budget and spending it on enemies. GenerateEnemySpinners drives the run: the fixed first
 * levels end it early, otherwise the roster and the wallet give a pool, the multipliers scale it,
 * and SpawnEnemySpinnersRandomly spends the result. Placing is left to SpinnerSpawnLogic, so
 * without that instance no enemies are generated. The multiplier fields and the last budget keep
 * their values after a run.
 */
#include "main_mode/EnemySpawnLogic.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/SpinnerCatalog.h"
#include "content/TuningCatalog.h"
#include "arena/EnvironmentManager.h"
#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoreKeys.h"
#include "main_mode/FightRoster.h"
#include "main_mode/LevelProgressTracker.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpinnerSpawnLogic.h"
#include "platform/core/Log.h"

namespace {

void Log(const char* what, const std::string& value) {
    eng::Log::Info(std::string(SpinnerSpawnLogic::kLogPrefix) + what + value);
}
std::string Text(float v) { return std::to_string(v); }
std::string Join(const std::vector<int>& levels) {
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i) out += (i ? "," : "") + std::to_string(levels[i]);
    return out;
}

}  // namespace

// Read once here, so a value written to the field later holds for the generations that follow.
void EnemySpawnLogic::Awake() { difficultyMultiplier = TuningCatalog::Shipped().difficultyMultiplier; }

float EnemySpawnLogic::GetEnemySpinnerHpFromThePrefab(int i) { return SpinnerCatalog::Shipped().Enemy(i).health; }
float EnemySpawnLogic::GetEnemySpinnerATKFromThePrefab(int i) { return SpinnerCatalog::Shipped().Enemy(i).damage; }
float EnemySpawnLogic::GetPlayerSpinnerHpFromThePrefab(int i) { return SpinnerCatalog::Shipped().Player(i).health; }
float EnemySpawnLogic::GetPlayerSpinnerATKFromThePrefab(int i) { return SpinnerCatalog::Shipped().Player(i).damage; }

void EnemySpawnLogic::GenerateEnemySpinners() {
    const int level = CheckedSettings::LevelIndex();
    SpinnerSpawnLogic* placement = SpinnerSpawnLogic::instance();
    if (!placement) {
        eng::Log::Error("EnemySpawnLogic: no SpinnerSpawnLogic; the level has no enemies");
        return;
    }
    if (placement->SpawnFixedFirstLevels(level)) return;
    if (EnvironmentManager* env = EnvironmentManager::instance()) Extension::ShuffleList(env->enemyGridPositions);

    std::vector<int> board;
    for (const PlayerSpinner* p : FightRoster::Players()) board.push_back(p->level);
    const int purchases =
        GetAbilityToSpawn(CheckedSettings::Coins(), CheckedSettings::SpawnCost());
    Log("Ready To Spawn Spinner Count: ", std::to_string(purchases));
    const float pool = GetEnemyBaseHPPoll(board, purchases, CheckedSettings::SpawnLevel());
    const MultiplierInputs inputs = CurrentInputs();
    // Both calls get the same inputs, so the logged fields match the multipliers inside the
    // budget.
    GetMultiplierValues(inputs);
    const float budget = Budget(pool, difficultyMultiplier, ComputeMultipliers(inputs));
    LogMultipliers(budget);
    lastBudget = budget;
    lastBudgetLevel = inputs.levelIndex;
    SpawnEnemySpinnersRandomly(budget);
}

// With 100 coins and a price of 15, the buys cost 15, 22 and 33 and leave 30 coins; the next price
// is 49, so the result is 3.
int EnemySpawnLogic::GetAbilityToSpawn(double coins, int64_t price) {
    int64_t p = std::max<int64_t>(price, 1);
    int k = 0;
    while (coins >= static_cast<double>(p) && k < kMaxPurchases) {
        coins -= static_cast<double>(p);
        p += p / 2;
        ++k;
    }
    return k;
}

float EnemySpawnLogic::GetEnemyBaseHPPoll(const std::vector<int>& boardLevels, int purchases, int spawnLevel) {
    std::vector<int> levels = boardLevels;
    // Spinner levels count from 1 and spawnLevel from 0, hence the + 1 here and the - 1 at the
    // template look-up below. A negative purchase count must become 0 before the cast, which would
    // turn it into a huge size.
    levels.insert(levels.end(), static_cast<size_t>(std::max(purchases, 0)), spawnLevel + 1);
    // The order serves only the log line; the merge counts levels in a map.
    std::sort(levels.begin(), levels.end());
    Log("Avaliable Spinners Before Merge: ", Join(levels));
    const std::vector<int> merged = PlayerBoardAfterMergingEverything(levels);
    Log("Avaliable Spinners After Merge: ", Join(merged));
    float pool = 0;
    for (int level : merged) pool += GetPlayerSpinnerHpFromThePrefab(level - 1);
    Log("MaxHP before multiplier: ", Text(pool));
    return pool;
}

// Merging carries upwards like binary addition. {1, 1, 1, 2} first becomes one 1 and two 2s, and
// the second pass turns the 2s into a 3, giving {1, 3}. A pass over repeated levels shortens the
// list, so the loop ends; an empty board returns empty at once.
std::vector<int> EnemySpawnLogic::PlayerBoardAfterMergingEverything(std::vector<int> levels) {
    // Each pass pairs up equal levels; repeats until every level is unique.
    for (;;) {
        std::map<int, int> counts;
        for (int v : levels) ++counts[v];
        std::vector<int> result;
        bool repeated = false;
        for (const auto& [v, n] : counts) {
            result.insert(result.end(), static_cast<size_t>(n / 2), v + 1);
            if (n % 2 == 1) result.push_back(v);
        }
        std::map<int, int> after;
        // The result is tested, not the input, because a freshly merged v + 1 can meet an unpaired
        // spinner of that same level.
        for (int v : result) repeated |= ++after[v] > 1;
        if (!repeated) return result;
        levels = std::move(result);
    }
}

EnemySpawnLogic::MultiplierInputs EnemySpawnLogic::CurrentInputs() const {
    MultiplierInputs in;
    in.consecutiveLose = CheckedSettings::ConsecutiveLosses();
    in.levelIndex = CheckedSettings::LevelIndex();
    const LevelProgressTracker* tracker = LevelProgressTracker::instance();
    // Without a tracker the rate counts as 1, which selects the 1.2 win ratio from level index 10
    // on.
    in.winRate = tracker ? tracker->GetWinRate() : 1.0f;
    in.ownedSkills = OwnedSkillCount();
    const SpinnerSpawnLogic* placement = SpinnerSpawnLogic::instance();
    in.easedDifficulty = placement ? static_cast<int>(placement->GetDifficultyLevel(in.levelIndex, true)) : 1;
    return in;
}

EnemySpawnLogic::Multipliers EnemySpawnLogic::ComputeMultipliers(const MultiplierInputs& in) {
    Multipliers m;
    // Three losses in a row give 0.7; from nine on the value stays at 0.1.
    m.consecutiveLoss = std::max(0.1f, 1.0f - 0.1f * static_cast<float>(in.consecutiveLose));
    // The win rate counts only from level index 10, just where the early-level discount below
    // ends, so the two never act together. Rates from 0.6 to 0.9 leave the ratio at 1.
    if (in.levelIndex > 9) {
        if (in.winRate > 0.9f) m.winRatio = 1.2f;
        else if (in.winRate < 0.6f) m.winRatio = 0.8f;
    }
    // The first skill adds nothing: none or one gives 1, three give 1.15.
    m.ability = 1.0f + 0.075f * static_cast<float>(std::max(0, in.ownedSkills - 1));
    m.levelDifficulty = 1.0f + 0.1f * static_cast<float>(in.easedDifficulty - 1);
    m.firstTenLevels = in.levelIndex <= 5 ? 0.9f : in.levelIndex <= 9 ? 0.95f : 1.0f;
    return m;
}

void EnemySpawnLogic::GetMultiplierValues(const MultiplierInputs& in) {
    const Multipliers m = ComputeMultipliers(in);
    consecutiveLossMultiplier = m.consecutiveLoss;
    winRatioMultiplier = m.winRatio;
    abilityMultiplier = m.ability;
    levelDifficultyMultiplier = m.levelDifficulty;
    firstTenLevelsMultiplier = m.firstTenLevels;
}

// With a pool of 1000, difficulty 1.2, loss 0.7, ability 1.15 and the rest at 1, the factor is 1 +
// 0.2 - 0.3 + 0.15 = 1.05 and the budget 1050; a product would give 966. The sum has no lower
// bound of its own: a loss multiplier of 0.1 with a win ratio of 0.8 and the rest at 1 makes it
// negative.
float EnemySpawnLogic::Budget(float pool, float difficultyMultiplier, const Multipliers& m) {
    return pool * (1.0f + (difficultyMultiplier - 1.0f) + (m.consecutiveLoss - 1.0f) + (m.winRatio - 1.0f) +
                   (m.ability - 1.0f) + (m.levelDifficulty - 1.0f) + (m.firstTenLevels - 1.0f));
}

void EnemySpawnLogic::LogMultipliers(float budget) const {
    Log("Consecutive loss multiplier: ", Text(consecutiveLossMultiplier));
    Log("Win ratio multiplier: ", Text(winRatioMultiplier));
    Log("Ability multiplier: ", Text(abilityMultiplier));
    Log("Level Difficulty multiplier: ", Text(levelDifficultyMultiplier));
    Log("FirstTenLevel multiplier: ", Text(firstTenLevelsMultiplier));
    Log("MaxHP after multiplier: ", Text(budget));
}

// Over rolls from 0 to 99 the three behaviours get 33, 33 and 34 values.
EnemySpawnLogic::SpawnBehaviour EnemySpawnLogic::GetSpawnBehaviour(int roll) {
    if (roll <= 32) return SpawnBehaviour::highLevel;
    if (roll <= 65) return SpawnBehaviour::balanced;
    return SpawnBehaviour::highAmount;
}

// The divisor sets how finely the budget is split. With 12 free slots and a budget of 1200,
// highLevel aims at 600 health per enemy, balanced at 400 and highAmount at 100. The lower bound
// of 1 avoids a division by zero on a full side and keeps the target from exceeding a positive
// budget.
float EnemySpawnLogic::GetAverageHealthDivisor(SpawnBehaviour behaviour, int freeSlots) {
    const float f = static_cast<float>(freeSlots);
    switch (behaviour) {
        case SpawnBehaviour::highLevel: return std::max(f / 6.0f, 1.0f);
        case SpawnBehaviour::balanced: return std::max(f * 0.25f, 1.0f);
        case SpawnBehaviour::highAmount: return std::max(f, 1.0f);
    }
    return 1.0f;
}

int EnemySpawnLogic::GetAffordableSpinnerLevel(float target, int minimum) {
    const int count = SpinnerCatalog::Shipped().PlayerCount();
    int best = -1;
    float bestDistance = 0;
    // The whole range is scanned, so the result does not depend on health rising with the index.
    for (int i = std::max(minimum, 0); i < count; ++i) {
        const float hp = GetPlayerSpinnerHpFromThePrefab(i);
        if (hp >= target) continue;
        const float distance = target - hp;
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

int EnemySpawnLogic::SpawnEnemySpinnersRandomly(float budget) {
    SpinnerSpawnLogic* placement = SpinnerSpawnLogic::instance();
    const EnvironmentManager* env = EnvironmentManager::instance();
    if (!placement) return 0;
    const int minimum = GetMinimumEnemySpinnerLevel(CheckedSettings::SpawnLevel());
    int placed = 0;
    for (int attempt = 0; attempt < kSpawnAttempts; ++attempt) {
        // The behaviour is rolled afresh on each attempt, so one line-up can mix a few strong
        // enemies with many weak ones.
        currentSpawnBehaviour = GetSpawnBehaviour(GameRandom::Get().Range(0, 100));
        int freeSlots = 0;
        if (env)
            for (const SpawnPoint* s : env->enemyGridPositions) freeSlots += s->hasPlace ? 1 : 0;
        const float target = budget / GetAverageHealthDivisor(currentSpawnBehaviour, freeSlots);
        const int index = GetAffordableSpinnerLevel(target, minimum);
        // This skips -1, when nothing is affordable, and also template 0, which only the fallback
        // after the loop can request.
        if (index < 1) continue;
        // A full enemy side still counts the attempt and spends its health.
        placement->SpawnEnemySpinner(index, -1);
        ++placed;
        // The index was chosen by player template health, but the budget is charged the enemy
        // template's health.
        budget -= GetEnemySpinnerHpFromThePrefab(index);
    }
    // A budget too small for any pick still leads to a request for one enemy at the minimum index;
    // the returned count stays 0.
    if (placed == 0) placement->SpawnEnemySpinner(minimum, -1);
    return placed;
}

int EnemySpawnLogic::OwnedSkillCount() {
    int owned = 0;
    for (const char* skill : {"freeze", "heal", "frenzy"})
        owned += SettingsStore::Get().GetInt(StoreKeys::SkillLevel(skill), 0) > 0 ? 1 : 0;
    return owned;
}
