#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Kinds of a stored board entry; the game writes only player entries.
enum class SpinerType { enemy = 0, player = 1 };

struct SpinnerSaveData {
    SpinerType spinerType = SpinerType::player;
    int levelIndex = 1;  // 1-based template level
    float health = 0;
};

struct PowerUpSaveData {
    int powerUpType = 0;  // PowerUpTypes, 0..13
    int powerUpLevel = 1;
    bool triggeredBefore = false;
};

struct AbilitySaveData {
    int abilitieType = 0;  // AbilityTypes, 0..3
    int abilityLevel = 1;
    float fillAmount = 1;  // charge, 0..1
};

struct RunSaveData {
    int numOfWins = 0;
    int maxLevelReached = 0;
    int numOfAttempts = 0;
};

// What a restart must finish of the wave the player was on: nothing, a lost
// wave whose revive offer was open, a won wave whose rewards are unpaid, or a
// fight in progress (replayed from its start).
enum class PendingResult { none = 0, lostReviveOpen = 1, wonRewardsPending = 2, inFight = 3 };

// The run document: the board carried from wave to wave, owned power-ups and
// abilities, one record per run index, the pending-reset mark and the writer's
// version. `waveStartSpinners`, `pendingResult`, `pendingWave` and
// `waveStartCoins` and the unclaimed run reward come after the original
// members, so a reader that knows only those still loads the file.
struct SaveData {
    std::vector<SpinnerSaveData> spinners;
    std::vector<PowerUpSaveData> powerUpSaveData;
    std::vector<AbilitySaveData> abilitySaveData;
    std::vector<RunSaveData> runSaveData;
    bool shouldReset = false;
    std::string version;
    // The board as it stood when the current wave's fight started.
    std::vector<SpinnerSaveData> waveStartSpinners;
    PendingResult pendingResult = PendingResult::none;
    int pendingWave = 0;  // the wave `pendingResult` belongs to
    float waveStartCoins = 0;  // run coins when the fight started
    // The run's end reward while it is unclaimed (its screen was cut short);
    // `unclaimedRunRewardId` 0 means none. The id is compared with the last
    // paid one in the store, so the reward is paid once whichever of the two
    // files a kill left behind.
    // The won wave's coins and ability points while its rewards are pending,
    // so a restart shows (and pays) the same amounts.
    float pendingWaveCoins = 0;
    int pendingWaveAbilityPoints = 0;
    int unclaimedRunGems = 0;
    int unclaimedRunAbilityPoints = 0;
    int unclaimedRunRewardId = 0;

    // Limits of what a stored document may hold; more is cut with a log line.
    static constexpr size_t kMaxSpinners = 10;
    static constexpr int kPowerUpTypes = 14;
    static constexpr int kAbilityTypes = 4;
    static constexpr size_t kMaxRuns = 64;
    static constexpr int kMaxItemLevel = 100;
    static constexpr int kMaxCount = 1000000;

    // The three starting abilities, level 1, fully charged.
    static std::vector<AbilitySaveData> DefaultAbilities();

    nlohmann::ordered_json ToJson() const;
    // Reads a document, skipping or clamping what is out of range (one log
    // line each); `templateCount` bounds the spinner levels, `maxHealthOf`
    // gives a level's full health for a health that is not a number.
    static SaveData FromJson(const nlohmann::json& j, int templateCount, float (*maxHealthOf)(int level));
};
