#pragma once
#include "platform/core/Math.h"

namespace eng {
class Object;
}
class Boss;

// Makes a boss from its authored template: the large procedural look, a
// kinematic body with its collider (bosses never move by themselves), the
// Boss component and one child per attacking part with its collider.
class BossFactory {
public:
    static Boss& Create(int bossIndex, eng::Vec3 position, eng::Object* parent);
};
