#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

class SpawnPoint;

// Holds the arena: its root, the three slot lists and the board's markers.
// Survives scene loads; every main-scene load starts by emptying the slots.
class EnvironmentManager : public CustomSingleton<EnvironmentManager> {
public:
    // How far the environment moves to get out of view (world units, +x).
    static constexpr float kHiddenOffset = 100.0f;

    eng::Object* environmentParent = nullptr;
    eng::Object* arenaCenter = nullptr;
    eng::Object* placementGrid = nullptr;
    eng::Object* gridLines = nullptr;
    std::vector<SpawnPoint*> playerGridPositions;
    std::vector<SpawnPoint*> enemyGridPositions;
    std::vector<SpawnPoint*> bossGridPositions;
    std::vector<eng::Object*> highlights;

    void ResetEnvironment();
    // The enemy side's empty discs show in the merge phase only: a fight
    // plays on the open floor.
    void SetEnemySlotsVisible(bool visible);
    void DisableEnvironment();
    void EnableEnvironment();
};
