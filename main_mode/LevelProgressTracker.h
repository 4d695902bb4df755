#pragma once
#include <array>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "main_mode/SpawnSetupTypes.h"

// The win rate over the last ten fights: a ring of attempts and wins whose
// position is the stored CurrentProgressLevel (1..10; 0 before the first
// fight; slot index = position - 1). Survives scene loads.
class LevelProgressTracker : public CustomSingleton<LevelProgressTracker> {
public:
    static constexpr int numLevelsToTrack = 10;
    using Ring = std::array<int, numLevelsToTrack>;

    Ring attempts{};
    Ring wins{};
    // Line-up of the last table generation; cleared by a win.
    std::vector<SpawnSpinnerData> spawnSpinnerData;

    void Awake() override { LoadProgress(); }
    void OnDestroy() override { SaveProgress(); }

    void AttemptMade();
    void CompleteLevel();
    float GetWinRate() const;
    void SaveProgress() const;
    void LoadProgress();
    void ResetProgress();

    // Newer fights weigh more: k^2 for the k-th oldest of a full ring; with
    // fewer than ten attempts, (slot index + 1)^2 in fill order. 1 with none.
    static float WinRate(const Ring& attempts, const Ring& wins, int position);
};
