#pragma once
#include <vector>

#include "main_mode/CharacterBase.h"

class BossAttack;

// A boss of a boss level: large, standing still, with attacking parts that
// circle it. Its health and damage are set when the fight starts.
class Boss : public CharacterBase {
public:
    int bossTemplateIndex = 0;
    float scrapReward = 0;
    std::vector<BossAttack*> attacks;  // its children's parts, in spawn order
};
