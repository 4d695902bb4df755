#pragma once
#include "main_mode/CharacterBase.h"

// A spinning top fighter (player or enemy), as opposed to a boss.
class SpinnerBase : public CharacterBase {
public:
    float moveSpeed = 1;  // steering acceleration scale
    float hitReward = 0;  // coins per landed hit
};
