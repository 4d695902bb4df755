#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace eng {

// A half-line in world space. `direction` is unit length when it comes from
// a camera; At() works for any length.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Where `ray` crosses the horizontal plane at height `y` (y = 0 is the
// ground). Empty when the ray runs parallel to the plane or points away.
std::optional<Vec3> RayPlaneY(const Ray& ray, float y);

}  // namespace eng
