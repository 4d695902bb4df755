#pragma once
#include "platform/core/Math.h"

namespace eng {

class Object;

// What a component learns about a touch with another object. Seen from the
// receiving object: `normal` is a unit vector on the ground plane pointing
// from `other` towards the receiver (the way the receiver is pushed), and
// `relativeVelocity` is other's planar velocity minus the receiver's, in
// world units per second (y is 0). `point` is in world space.
struct Contact {
    Object* other = nullptr;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

}  // namespace eng
