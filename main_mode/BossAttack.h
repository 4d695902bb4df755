#pragma once
#include "platform/core/Component.h"

class Boss;

// One attacking part of a boss (a hammer head, a blade, a spike ball) on a
// child object. The part circles its boss at `reach` world units and hurts
// the player spinners it touches.
class BossAttack : public eng::Component {
public:
    static constexpr float kReboundMultiplier = 1.25f;

    float damage = 1;  // authored; not read by the battle rules
    Boss* bossParent = nullptr;
    float reach = 1.4f;                // world units from the boss's centre
    float angleDegrees = 0;            // position round the boss
    float spinDegreesPerSecond = 90;   // game time, so it stands still under an advert

    void Update() override;
    void OnContactBegin(const eng::Contact& contact) override;
    // Puts the part at its angle; also used once at creation.
    void Place();
};
