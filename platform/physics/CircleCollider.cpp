#include "platform/physics/CircleCollider.h"

namespace eng {

ColliderShape CircleCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = {offset.x, offset.z};
    s.radius = radius;
    return s;
}

}  // namespace eng
