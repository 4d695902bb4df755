#pragma once
#include "platform/core/Component.h"

// Base of every main-mode fighter: health, damage and the template it was
// made from. The battle behaviour (movement, contacts, hits) builds on this.
class CharacterBase : public eng::Component {
public:
    float health = 100;
    float maxHealth = 100;
    float damage = 10;
    int level = 1;  // 1-based template level
    bool isDead = false;

    int templateIndex() const { return level - 1; }
};
