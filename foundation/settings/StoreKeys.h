#pragma once
#include <string>
#include <string_view>

// Keys that features read and write directly on the settings store (not
// through a facade). Kept in one place so that every stored key of the game
// can be found from here or from the facades.
struct StoreKeys {
    // Board save: count of saved spinners of one level, and one saved spinner
    // ("<name>_<slot index>"). Levels are 1-based; entry numbers too.
    static std::string TopSpinnerCount(int level) { return "Top" + std::to_string(level) + "_Spinner"; }
    static std::string TopEntry(int level, int entry) {
        return "Top" + std::to_string(level) + "_" + std::to_string(entry);
    }

    // Win-rate tracker ring, slot 0 to 9.
    static std::string LevelAttempts(int slot) { return "level_" + std::to_string(slot) + "_attempts"; }
    static std::string LevelWins(int slot) { return "level_" + std::to_string(slot) + "_wins"; }

    // Skills ("freeze", "heal", "frenzy"): owned level (0 = not owned) and
    // unlock progress.
    static std::string SkillLevel(std::string_view skill) { return std::string(skill); }
    static std::string SkillEffects(std::string_view skill) { return std::string(skill) + "_SkillEffects"; }

    // Analytics first-time steps, 1 once reported.
    static std::string FTUEStep(int step) { return "FTUE" + std::to_string(step); }
    static std::string GauntletFTUEStep(int step) { return "GauntletFTUE" + std::to_string(step); }
    static std::string GauntletUEStep(int step) { return "GauntletUE" + std::to_string(step); }
    static std::string GauntletEventEnterStep(int step) { return "GauntletEventEnter" + std::to_string(step); }
    static std::string GauntletEventUnlockStep(int step) { return "GauntletEventUnlock" + std::to_string(step); }

    // Remote schedule values per test group (1 to 3).
    static std::string RemoteLeadTime(int group) { return "gauntlet_leadtime_tg" + std::to_string(group); }
    static std::string RemoteCoolDown(int group) { return "gauntlet_cooldown_tg" + std::to_string(group); }
    static std::string RemoteDuration(int group) { return "gauntlet_duration_tg" + std::to_string(group); }
    static std::string RemoteEnemyModifier(int group) {
        return "enemy_spawnlogic_modifier_tg" + std::to_string(group);
    }
    static constexpr float remoteEnemyModifierDefault = 2.25f;

    // Fixed keys.
    static constexpr std::string_view PlayerActivityLastLogin = "PlayerActivity_LastLogin";
    static constexpr std::string_view PlayerActivityLastDailyRewardClaim = "PlayerActivity_LastDailyRewardClaim";
    static constexpr std::string_view PlayerActivityConsucativeDays = "PlayerActivity_ConsucativeDays";
    static constexpr std::string_view RankScore = "_RankScore";
    static constexpr std::string_view PlayerRank = "PlayerRank";
    static constexpr std::string_view InstallDateTime = "InstallDateTime";  // UTC "yyyy-MM-dd HH:mm:ss"
    static constexpr std::string_view FetchCompletePref = "FetchCompletePref";
    static constexpr std::string_view GameEverOpened = "GameEverOpened";

    // Older gauntlet keys that are never written; only the run resets delete them.
    static constexpr std::string_view GauntletTotalCoins = "GauntletTotalCoins";
    static constexpr std::string_view GauntletSpawnCost = "GauntletSpawnCost";
    static constexpr std::string_view GauntletConsecutiveLoss = "GauntletConsecutiveLoss";
    static constexpr std::string_view ModifierTwoPowerUpGauntlet = "ModifierTwoPowerUpGauntlet";
};
