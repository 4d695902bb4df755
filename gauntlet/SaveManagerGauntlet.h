#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "gauntlet/RunSaveStates.h"
#include "gauntlet/SaveData.h"

// The run document's keeper, surviving scene loads. Every save follows one
// pattern: load (which applies a pending reset), replace one part, stamp the
// version, buffer the whole document for the frame's commit, keep it here.
class SaveManagerGauntlet : public CustomSingleton<SaveManagerGauntlet> {
public:
    static constexpr int kStarterCount = 5;
    static constexpr const char* kHardResetVersion = "4.6";

    SaveData save;  // the document of the last load or save

    // The current instance, or a process-wide one when no scene holds one
    // (tests, tools).
    static SaveManagerGauntlet& Get();

    SaveData Load();
    void SavePlayerSpinners(const std::vector<SpinnerSaveData>& board);
    void SavePowerUps(const std::vector<PowerUpSaveData>& powerUps);
    void SaveAbilities(const std::vector<AbilitySaveData>& abilities);
    void SaveRunStatus(int index, RunSaveStates state);
    // The wave-start board for a revive and a restart mid-fight.
    void SaveWaveStart(const std::vector<SpinnerSaveData>& board, float coins);
    void SetPendingResult(PendingResult result, int wave);
    // The won wave's amounts while its rewards are pending.
    void SavePendingWaveRewards(float coins, int abilityPoints);
    // The run-end reward until it is claimed (id 0 clears it).
    void SaveUnclaimedRunReward(int gems, int abilityPoints, int id);
    // Marks the document for reset; the next Load applies it.
    void ResetData();
    void HardReset();
    void GenerateDefaultSave();
    // Applies the hard reset when the last load found a document written by
    // that version (every load stamps the current one).
    void CheckVersion();

    int GetRunNumOfWins() const;
    int GetRunMaxWaveReached() const;
    int GetRunNumOfAttempts();
    std::string GetVersionNumber() const;
    void SetSaveData(const SaveData& s) { save = s; }

    // Deletes the run's stored values (wave, wallet, revive, spawn bonus, XP).
    static void ResetRunSettings();
    static void ResetIterationSettings();
    // The starting board: 5 spinners of the spawn level at full health.
    static std::vector<SpinnerSaveData> StarterBoard();
    static float MaxHealthOf(int level);
    static int TemplateCount();
    static std::string CurrentVersion();

private:
    const RunSaveData* CurrentRun() const;
    void Write(SaveData d);
    SaveData Default() const;
    static SaveData FreshCopy();
    std::string readVersion_;  // the writer's version as the last load found it
};
