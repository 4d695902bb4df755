#include "platform/physics/BoxCollider.h"

namespace eng {

ColliderShape BoxCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = {offset.x, offset.z};
    s.halfExtents = {size.x * 0.5f, size.z * 0.5f};
    return s;
}

}  // namespace eng
