#include "platform/physics/CircleCollider.h"

namespace eng {

ColliderShape CircleCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = {offset.x, offset.z};
    s.radius = radius;
    return s;
}

// Field by field, the same comparison as Describe() == built.
bool CircleCollider::DescribesAs(const ColliderShape& built) const {
    return built.kind == ColliderShape::Kind::Circle && built.center == Vec2{offset.x, offset.z} &&
           built.radius == radius && built.halfExtents == Vec2{} && built.loop.empty();
}

}  // namespace eng
