#pragma once
#include "content/SpinnerCatalog.h"
#include "main_mode/SpinnerBase.h"

class SpawnPoint;

// A spinner of the player's board.
class PlayerSpinner : public SpinnerBase {
public:
    bool bonusSpinner = false;
    SpawnPoint* spawnPoint = nullptr;  // the slot it stands on (none while dragged)
    SpawnChar spawnChar;               // level category and what a merge makes
};
