#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

class PlayerSpinner;
class SpawnPoint;

// The player's side of the board: placing new spinners, restoring the
// saved board, merge-partner highlights and the spawn level.
class SpinnerManager : public CustomSingleton<SpinnerManager> {
public:
    // Displacement of a highlight marker from the spinner it marks.
    eng::Vec3 offset{0, 0, 0};

    // First free player slot in list order, or -1 when the board is full.
    int CheckIfGridAvaliable() const;
    void SpawnPlayerSpinner(int index, int spinnerLevel);
    void LoadPlayerSpinners();
    // Non-empty saved entries at levels a restore would bring back.
    int GetSavedSpinners() const;
    void HighlightMergeableSpinner(PlayerSpinner* currentSpinner);
    void ResetHighlight();
    // Highest level index on the board, -1 when it is empty.
    int GetHighestSpinnerOnBoard() const;
    void UpgradeSpawnSpinner();
    // The enemy line-ups (kept with the enemy side's code).
    void BossGenerate();
    void LoadEnemy();

    // A board spinner's name: the part of `name` before the first "_", then
    // "_" and the slot's name (its index).
    static std::string BoardName(const std::string& name, const std::string& slotName);
    // The slot index of a saved entry "<base>_<index>", or -1 when the part
    // after the first "_" is not a plain decimal number.
    static int SavedSlotIndex(const std::string& entry);

    void Awake() override;

private:
    PlayerSpinner& Create(int templateIndex, eng::Vec3 position) const;
};
