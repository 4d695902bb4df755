#pragma once
#include "platform/physics/Collider.h"

namespace eng {

// A rectangle on the ground plane, turning with the object's yaw.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};  // full extents along local x and z; y is unused
    ColliderShape Describe() const override;
    bool DescribesAs(const ColliderShape& built) const override;
};

}  // namespace eng
