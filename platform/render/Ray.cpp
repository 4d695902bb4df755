#include "platform/render/Ray.h"

#include <cmath>

namespace eng {

std::optional<Vec3> RayPlaneY(const Ray& ray, float y) {
    if (std::fabs(ray.direction.y) < 1e-7f) return std::nullopt;
    float t = (y - ray.origin.y) / ray.direction.y;
    if (t < 0.0f) return std::nullopt;
    Vec3 hit = ray.At(t);
    hit.y = y;  // exact, so callers can compare heights without drift
    return hit;
}

}  // namespace eng
