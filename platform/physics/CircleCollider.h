#pragma once
#include "platform/physics/Collider.h"

namespace eng {

// A disc on the ground plane (a fighter seen from above).
class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape Describe() const override;
    bool DescribesAs(const ColliderShape& built) const override;
};

}  // namespace eng
