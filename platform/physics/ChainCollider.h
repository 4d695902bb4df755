#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

// A closed loop of wall segments on the ground plane (the arena wall). The
// wall blocks from one side only: with keepInside, bodies inside the loop
// cannot leave it; otherwise bodies outside cannot enter. The points may be
// given in either winding; y is unused.
class ChainCollider : public Collider {
public:
    std::vector<Vec3> points;
    bool keepInside = true;
    ColliderShape Describe() const override;
    bool DescribesAs(const ColliderShape& built) const override;

    // A regular polygon of `count` points around the local origin.
    static std::vector<Vec3> Circle(float radius, int count);

private:
    // The fields as they were when DescribesAs last confirmed `confirmed_`.
    mutable std::vector<Vec3> confirmedPoints_;
    mutable Vec3 confirmedOffset_;
    mutable bool confirmedKeepInside_ = true;
    mutable const ColliderShape* confirmed_ = nullptr;
};

}  // namespace eng
