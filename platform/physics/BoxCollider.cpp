/*
 * Flattens the box onto the ground plane, dropping y and halving the size: 2 by 4 gives half
 * extents 1 and 2. DescribesAs repeats the same arithmetic, so both must change together.
 */
#include "platform/physics/BoxCollider.h"

namespace eng {

ColliderShape BoxCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = {offset.x, offset.z};
    s.halfExtents = {size.x * 0.5f, size.z * 0.5f};
    return s;
}

// Field by field, the same comparison as Describe() == built.
bool BoxCollider::DescribesAs(const ColliderShape& built) const {
    return built.kind == ColliderShape::Kind::Box && built.center == Vec2{offset.x, offset.z} &&
           built.halfExtents == Vec2{size.x * 0.5f, size.z * 0.5f} && built.radius == 0 && built.loop.empty();
}

}  // namespace eng
