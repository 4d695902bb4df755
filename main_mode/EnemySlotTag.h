#pragma once
#include "platform/core/Component.h"

class SpawnPoint;

// Which enemy or boss slot an enemy was placed on, by the slot's fixed index
// (the slot lists themselves get shuffled between levels).
class EnemySlotTag : public eng::Component {
public:
    int slot = -1;
    bool boss = false;

    // The index in the slot's name ("enemy6" -> 6, "boss0" -> 0); -1 for a
    // name without one.
    static int IndexOf(const SpawnPoint& slot);

    // A destroyed enemy leaves the roster, so the roster never holds a
    // pointer to a removed fighter.
    void OnDestroy() override;
};
