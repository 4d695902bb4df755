#pragma once
#include <functional>
#include <string>
#include <vector>

// What the reporters need to know of the running game beyond the stored
// settings. The features that own these facts install a provider when they
// are created (and clear it when destroyed); an unset provider reads as the
// quiet default noted beside it.
struct ReportContext {
    static inline std::function<bool()> mainFightActive;                // false
    static inline std::function<int()> idleHintDelaySeconds;            // 0, whole seconds
    static inline std::function<std::string()> currentMissionDescription;  // ""
    static inline std::function<bool()> gauntletFightActive;            // false
    // Chapter difficulty: 0 normal, 1 hard, 2 extreme.
    static inline std::function<int()> chapterDifficulty;               // 0
    static inline std::function<int()> gauntletPlayerLevel;             // 1
    // The level-up canvas's current free offer as power-up name + level.
    static inline std::function<std::string()> currentFreePowerUp;      // ""
    // The run file's ability entries in file order as type name + "_" + level.
    static inline std::function<std::vector<std::string>()> gauntletAbilities;  // none
    static inline std::function<int()> gauntletRunAttempts;             // 0, the current run's

    static bool MainFightActive() { return mainFightActive && mainFightActive(); }
    static int IdleHintDelaySeconds() { return idleHintDelaySeconds ? idleHintDelaySeconds() : 0; }
    static std::string CurrentMissionDescription() {
        return currentMissionDescription ? currentMissionDescription() : std::string();
    }
    static bool GauntletFightActive() { return gauntletFightActive && gauntletFightActive(); }
    static int ChapterDifficulty() { return chapterDifficulty ? chapterDifficulty() : 0; }
    static int GauntletPlayerLevel() { return gauntletPlayerLevel ? gauntletPlayerLevel() : 1; }
    static std::string CurrentFreePowerUp() { return currentFreePowerUp ? currentFreePowerUp() : std::string(); }
    static std::vector<std::string> GauntletAbilities() {
        return gauntletAbilities ? gauntletAbilities() : std::vector<std::string>();
    }
    static int GauntletRunAttempts() { return gauntletRunAttempts ? gauntletRunAttempts() : 0; }

    static void Reset() {
        mainFightActive = nullptr;
        idleHintDelaySeconds = nullptr;
        currentMissionDescription = nullptr;
        gauntletFightActive = nullptr;
        chapterDifficulty = nullptr;
        gauntletPlayerLevel = nullptr;
        currentFreePowerUp = nullptr;
        gauntletAbilities = nullptr;
        gauntletRunAttempts = nullptr;
    }
};
