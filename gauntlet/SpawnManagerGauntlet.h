#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"
#include "gauntlet/SaveData.h"
#include "platform/core/Math.h"

class SpawnPoint;
class PlayerSpinnerGauntlet;
class EnemySpinnerGauntlet;
class BossSpinnerGauntlet;

// Makes the gauntlet's fighters on the board's cells: player spinners on the
// player cells (the first 10 of the arena's), enemies and bosses on the
// enemy cells, each recorded in its cell and in the controller's lists.
class SpawnManagerGauntlet : public CustomSingleton<SpawnManagerGauntlet> {
public:
    static constexpr size_t kPlayerCells = 10;  // what the run file keeps

    std::vector<SpawnPoint*> playerGridPositions;
    std::vector<SpawnPoint*> enemyGridPositions;

    void Awake() override;
    void OnDestroy() override;

    int GetPlayerFirstEmptyGridIndex() const;
    int GetEnemyFirstEmptyGridIndex() const;
    int GetEmptyEnemyGridCount() const;
    PlayerSpinnerGauntlet* SpawnPlayerSpinner(int spinnerLevel);
    // A bought spinner of the current spawn level.
    PlayerSpinnerGauntlet* SpawnPlayerSpinner();
    PlayerSpinnerGauntlet* SpawnPlayerSpinner(const SpinnerSaveData& saveData, bool fullHealth);
    EnemySpinnerGauntlet* SpawnEnemySpinner(int spinnerLevel);
    // splitterOne uses boss template 1, splitterTwo template 0, splitterThree none.
    BossSpinnerGauntlet* SpawnBossSpinner(int bossType);
    void MakeAllGridPositionsAvaliable();

    // A fighter object, not on any cell.
    PlayerSpinnerGauntlet& CreatePlayer(int templateIndex, eng::Vec3 at);
    EnemySpinnerGauntlet& CreateEnemy(int templateIndex, eng::Vec3 at);
    // `scale` shrinks the later phases' copies so a split shows.
    BossSpinnerGauntlet& CreateBoss(int bossTemplate, eng::Vec3 at, float scale = 1);
    static eng::Vec3 CellPosition(const SpawnPoint& cell);

private:
    PlayerSpinnerGauntlet* PutOnFirstFreeCell(PlayerSpinnerGauntlet& spinner);
};
