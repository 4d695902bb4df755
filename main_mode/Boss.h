#pragma once
#include "main_mode/CharacterBase.h"

// A boss of a boss level: large, with attacking parts.
class Boss : public CharacterBase {
public:
    int bossTemplateIndex = 0;
    float scrapReward = 0;
};
