#pragma once
#include "main_mode/SpinnerBase.h"

class SpawnPoint;

// A spinner of the player's board.
class PlayerSpinner : public SpinnerBase {
public:
    bool bonusSpinner = false;
    SpawnPoint* spawnPoint = nullptr;  // the slot it stands on (none while dragged)
};
