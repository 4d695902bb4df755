/*
 * Answers area, point and circle queries for planar shapes. The queries first bring the world
 * point into the body's frame with PlanarPose::ToLocal, so a turned box can be tested against
 * plain limits along its own axes. An unchanged distance is what makes this valid: the pose
 * rotates and shifts but does not scale.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Clamping keeps the nearest point between a and b. A segment of zero length has no direction
    // to project on, so the distance is taken to a.
    const float t = len2 > 0 ? Clamp01(Dot(p - a, ab) / len2) : 0.0f;
    return (p - (a + ab * t)).Length();
}

}  // namespace

Vec2 PlanarPose::ToWorld(Vec2 local) const {
    const float c = std::cos(angle), s = std::sin(angle);
    return {position.x + local.x * c - local.y * s, position.y + local.x * s + local.y * c};
}

Vec2 PlanarPose::ToLocal(Vec2 world) const {
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec2 d = world - position;
    // The transposed rotation undoes ToWorld: at a quarter turn about the origin, local (1, 0)
    // maps to world (0, 1) and comes back as (1, 0).
    return {d.x * c + d.y * s, -d.x * s + d.y * c};
}

float ColliderShape::Area() const {
    switch (kind) {
        case Kind::Circle: return kPi * radius * radius;
        case Kind::Box: return 4 * halfExtents.x * halfExtents.y;
        case Kind::Chain: return 0;
    }
    return 0;
}

Vec2 ColliderShape::WorldCenter(const PlanarPose& pose) const { return pose.ToWorld(center); }

bool ColliderShape::ContainsPoint(const PlanarPose& pose, Vec2 world) const {
    const Vec2 local = pose.ToLocal(world) - center;
    switch (kind) {
        case Kind::Circle: return Dot(local, local) <= radius * radius;
        case Kind::Box: return std::fabs(local.x) <= halfExtents.x && std::fabs(local.y) <= halfExtents.y;
        case Kind::Chain: return false;
    }
    return false;
}

bool ColliderShape::OverlapsCircle(const PlanarPose& pose, Vec2 worldCenter, float circleRadius) const {
    const Vec2 local = pose.ToLocal(worldCenter);
    switch (kind) {
        case Kind::Circle: return (local - center).Length() <= radius + circleRadius;
        case Kind::Box: {
            const Vec2 d = local - center;
            // The box point nearest to the circle's centre. With half extents (1, 1), d = (3, 0)
            // gives (1, 0) at distance 2; a centre inside the box is its own nearest point, at
            // distance 0.
            const Vec2 nearest{Clamp(d.x, -halfExtents.x, halfExtents.x), Clamp(d.y, -halfExtents.y, halfExtents.y)};
            return (d - nearest).Length() <= circleRadius;
        }
        case Kind::Chain:
            // Only the segments count, so a circle well inside the loop that reaches none of them
            // does not overlap.
            for (size_t i = 0; i < loop.size(); ++i)
                if (SegmentDistance(local, loop[i], loop[(i + 1) % loop.size()]) <= circleRadius) return true;
            return false;
    }
    return false;
}

}  // namespace eng
