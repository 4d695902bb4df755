#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// One board or enemy slot. Its collider lets pointer rays find it; a player
// slot's object name is its index in decimal, which the board save relies on.
// `charOnPoint` is the fighter standing on it, as the mode's own component.
class SpawnPoint : public eng::Component {
public:
    eng::Component* charOnPoint = nullptr;
    // Added to the slot's position when a spinner is put on it (y unused).
    eng::Vec3 offset;
    bool hasPlace = true;

    void ResetSpawnPoint() {
        hasPlace = true;
        charOnPoint = nullptr;
    }
    bool CheckIfAvaliable() const { return hasPlace; }
};
