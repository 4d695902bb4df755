/*
 * Decides which enemies a level gets and how strong they are. GenerateEnemy places a fixed line-up
 * for the first two levels; for later ones it rebuilds the setup tables from the player's best
 * spinner, picks a table by difficulty, win rate and board size, draws the enemy levels, spawns
 * them and then scales their stats. The chosen difficulty is kept in a member that the scaling
 * step reads, and the enemy roster is shared with the spawning step, so these steps must run in
 * this order. Consecutive losses soften both the difficulty and the stats.
 */
#include "main_mode/SpinnerSpawnLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/LevelCatalog.h"
#include "content/SpinnerCatalog.h"
#include "main_mode/SpinnerFactory.h"
#include "arena/EnvironmentManager.h"
#include "foundation/GameRandom.h"
#include "foundation/VibratePop.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/BossManager.h"
#include "main_mode/FightRoster.h"
#include "main_mode/EnemySlotTag.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/LevelProgressTracker.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpawnSetupTables.h"
#include "platform/core/Log.h"

void SpinnerSpawnLogic::Awake() {
    LoadLevelLists();
    // Gives baseSetup usable tables from the stored highest level; GenerateEnemy rebuilds them for
    // the current board.
    RefreshData(CheckedSettings::HighestSpinner());
}

void SpinnerSpawnLogic::LoadLevelLists() {
    const LevelCatalog& levels = LevelCatalog::Shipped();
    // Clearing first lets the lists be loaded again without doubling their entries.
    levelProgression.clear();
    levelProgressionLoop.clear();
    for (DiffucultyLevel d : levels.levelProgression) levelProgression.push_back(static_cast<int>(d));
    for (DiffucultyLevel d : levels.levelProgressionLoop) levelProgressionLoop.push_back(static_cast<int>(d));
}

DiffucultyLevel SpinnerSpawnLogic::GetDifficultyLevel(int levelIndex, bool makeTheLevelEasierAfterLosing) const {
    // The lists come checked from the catalogue; an empty one (a test that
    // never woke the object) reads as easy.
    const int index = std::max(levelIndex, 0);
    const std::vector<int>& list = index >= 100 ? levelProgressionLoop : levelProgression;
    // Index 99 reads entry 99 of the main list; index 100 reads loop entry 4, since 100 mod 6 is
    // 4, and index 102 starts the loop again at entry 0.
    const size_t at = index >= 100 ? static_cast<size_t>(index % 6) : static_cast<size_t>(index);
    // An index past the end of the list falls back to easy, and the clamp keeps a stray number
    // inside the range 0 to 4 before it is cast.
    const int listed = at < list.size() ? std::clamp(list[at], 0, 4) : static_cast<int>(DiffucultyLevel::easy);
    return EaseDifficulty(static_cast<DiffucultyLevel>(listed), CheckedSettings::ConsecutiveLosses(),
                          makeTheLevelEasierAfterLosing);
}

// A listed value of 3 becomes 2 after one loss and 1 after two or more. Boss is returned before
// the subtraction, so losses cannot turn a boss level into an ordinary one. A negative loss count
// is treated as zero, so it cannot raise the difficulty.
DiffucultyLevel SpinnerSpawnLogic::EaseDifficulty(DiffucultyLevel listed, int consecutiveLose, bool ease) {
    if (listed == DiffucultyLevel::boss || !ease) return listed;
    const int eased = std::max(1, static_cast<int>(listed) - std::max(consecutiveLose, 0));
    return static_cast<DiffucultyLevel>(eased);
}

// A slot given by index is not tested for being free, so the caller must choose an empty one; the
// search for a negative index does test it.
EnemySpinner* SpinnerSpawnLogic::SpawnEnemySpinner(int spinnerLevel, int gridIndex) {
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!env) return nullptr;
    const std::vector<SpawnPoint*>& slots = env->enemyGridPositions;
    SpawnPoint* slot = nullptr;
    if (gridIndex < 0) {
        const auto free = std::find_if(slots.begin(), slots.end(), [](SpawnPoint* s) { return s->hasPlace; });
        if (free == slots.end()) return nullptr;
        slot = *free;
    } else if (gridIndex < static_cast<int>(slots.size())) {
        slot = slots[static_cast<size_t>(gridIndex)];
    } else {
        eng::Log::Warning(std::string(kLogPrefix) + "No enemy slot " + std::to_string(gridIndex));
        return nullptr;
    }
    VibratePop::Vibrate();
    eng::Vec3 at = slot->object().transform.position();
    at.y = 0;
    // Only the upper end is limited: level 60 uses template 49. Callers must pass zero or more,
    // which CalculateSpinnerLevel ensures for drawn levels.
    EnemySpinner& enemy = SpinnerFactory::CreateEnemy(std::min(spinnerLevel, kLastEnemyTemplate), at,
                                                      FightRoster::SpinnerParent());
    // Enemies wait looking across the arena at the board.
    enemy.object().transform.LookAtFlat(at + eng::Vec3{0, 0, -1});
    enemy.object().AddComponent<EnemySlotTag>().slot = EnemySlotTag::IndexOf(*slot);
    // Marks the slot as used, so the next call with a negative index moves on to the following
    // free slot.
    slot->hasPlace = false;
    slot->charOnPoint = &enemy;
    FightRoster::Enemies().push_back(&enemy);
    return &enemy;
}

bool SpinnerSpawnLogic::SpawnFixedFirstLevels(int levelIndex) {
    if (levelIndex == 0) {
        SpawnEnemySpinner(0, 6);
        return true;
    }
    if (levelIndex == 1) {
        SpawnEnemySpinner(0, 5);
        SpawnEnemySpinner(1, 6);
        return true;
    }
    return false;
}

void SpinnerSpawnLogic::RefreshData(int referenceLevel) { baseSetup = SpawnSetupTables::Build(referenceLevel, GameRandom::Get()); }

// From index 12 on, a rate of 0.7 gives guaranteedwin, 0.9 gives none and 1.0 gives
// guaranteedLoss. The lower bound 0.8 itself belongs to none.
EdgeCases SpinnerSpawnLogic::CheckForGuaranteedCases(int levelIndex, float bossWinRate) {
    if (levelIndex < 12) return EdgeCases::none;
    if (bossWinRate < 0.8f) return EdgeCases::guaranteedwin;
    if (bossWinRate >= 1.0f) return EdgeCases::guaranteedLoss;
    return EdgeCases::none;
}

// Each limit is exclusive: 2 players fall in the first group, 3 and 4 in the second, 5 to 7 in the
// third and 8 in the last.
PlayerBoardPositions SpinnerSpawnLogic::GetPlayerBoardPosition(int playerCount) {
    if (playerCount < 3) return PlayerBoardPositions::oneTotwo;
    if (playerCount < 5) return PlayerBoardPositions::threeToFour;
    if (playerCount < 8) return PlayerBoardPositions::fiveToSeven;
    return PlayerBoardPositions::eightOrmore;
}

void SpinnerSpawnLogic::GenerateEnemy(int levelIndex) {
    if (SpawnFixedFirstLevels(levelIndex)) return;
    const std::vector<PlayerSpinner*> players = FightRoster::Players();
    int highest = 0;
    for (const PlayerSpinner* p : players) highest = std::max(highest, p->level);
    // Turns the one-based fighter level into a zero-based one: a best spinner of level 5 gives 4,
    // and an empty board gives -1.
    const int S = highest - 1;
    // The stored highest level reached only ever grows: writing a lower
    // reference level would undo a reached level (merge panels and
    // unlocks read it).
    if (S > CheckedSettings::HighestSpinner()) GameSettings::Spinner.Set(S);
    RefreshData(S);
    spawnSpinnerDatas.clear();
    // Must be set before the table lookup below and before CheckHealthandDamageValues, which both
    // read it.
    diffucultyLevel = GetDifficultyLevel(levelIndex, true);
    const BossManager* bosses = BossManager::instance();
    const EdgeCases edge = CheckForGuaranteedCases(CheckedSettings::LevelIndex(), bosses ? bosses->winRate : 1.0f);
    const SpinnerLevelIntervalSetups& setup = baseSetup.GetDifficultySetup(diffucultyLevel)
                                                  .GetDifficultySetup(edge)
                                                  .GetSpawnSetup(GetPlayerBoardPosition(static_cast<int>(players.size())));
    for (int i = 0; i < setup.spawnCount; ++i) {
        const SpinnerLevelInterval interval = SpawnSetupTables::GetSpawnSetupInterval(setup, i);
        // Both ends of the interval can be drawn, and a negative draw becomes level 0.
        const int level = CalculateSpinnerLevel(GameRandom::Get().RangeInclusive(interval.lowEnd, interval.highEnd));
        spawnSpinnerDatas.push_back({i, level});
    }
    // Spawning follows the drawn order into the first free slots. Once the slots are full, further
    // entries place nothing, though they stay in the list given to the tracker.
    for (const SpawnSpinnerData& entry : spawnSpinnerDatas) SpawnEnemySpinner(entry.spawnLevel, -1);
    if (LevelProgressTracker* tracker = LevelProgressTracker::instance()) tracker->spawnSpinnerData = spawnSpinnerDatas;
    // Runs last because it goes through the roster that the spawns have just filled.
    CheckHealthandDamageValues();
}

void SpinnerSpawnLogic::CheckHealthandDamageValues() {
    const LevelProgressTracker* tracker = LevelProgressTracker::instance();
    // A remembered rate from before a loss takes priority over the tracker's; -1 means none is
    // remembered, and without a tracker the rate counts as 1.
    const float w = lastWinRateBeforeLoss > -1 ? lastWinRateBeforeLoss : (tracker ? tracker->GetWinRate() : 1.0f);
    float healthMultiplier = 0, damageMultiplier = 0;
    bool scale = true;
    switch (diffucultyLevel) {
        case DiffucultyLevel::hard: healthMultiplier = 0.3f, damageMultiplier = 1.0f; break;
        case DiffucultyLevel::medium: healthMultiplier = 0.2f, damageMultiplier = 0.9f; break;
        case DiffucultyLevel::easy: healthMultiplier = 0.0f, damageMultiplier = 0.8f; break;
        // Any other difficulty keeps the stats the enemies were created with, apart from the loss
        // reduction below.
        default: scale = false;
    }
    const int losses = CheckedSettings::ConsecutiveLosses();
    const float reduction = LossReduction(losses);
    for (CharacterBase* enemy : FightRoster::Enemies()) {
        if (scale) {
            // The fighter's level is one-based and the catalogue index zero-based, hence the minus
            // one.
            const auto& stats = SpinnerCatalog::Shipped().Enemy(enemy->level - 1);
            SetHealthandDamage(*enemy, stats.health, stats.damage, healthMultiplier, damageMultiplier, w);
        }
        // Scaled enemies restart from their template on each run, but unscaled ones are multiplied
        // from their current values, so a second run on the same enemies would reduce them twice.
        if (losses != 0) {
            enemy->health *= reduction;
            enemy->damage *= reduction;
            enemy->maxHealth = enemy->health;
        }
    }
}

void SpinnerSpawnLogic::SetHealthandDamage(CharacterBase& enemy, float templateHp, float templateAtk,
                                           float healthMultiplier, float damageMultiplier, float winRate) {
    // On medium with a win rate of 0.5, a template of 100 health and 10 damage gives 100 + 0.5 *
    // 100 * 0.2 = 110 health and 9 damage. The win rate affects health, not damage.
    enemy.health = templateHp + winRate * templateHp * healthMultiplier;
    enemy.maxHealth = enemy.health;
    enemy.damage = templateAtk * damageMultiplier;
}

float SpinnerSpawnLogic::LossReduction(int n) {
    if (n <= 0) return 1.0f;
    if (n <= 2) return static_cast<float>(std::pow(1.0 - ConsecutiveLoss1and2Reduction, n));
    // The 0.64 is the factor already reached after two losses, 0.8 * 0.8, so it must change along
    // with ConsecutiveLoss1and2Reduction. Three losses give 0.64 * 0.9 = 0.576.
    return static_cast<float>(0.64 * std::pow(1.0 - ConsecutiveLoss3andAboveReduction, n - 2));
}
