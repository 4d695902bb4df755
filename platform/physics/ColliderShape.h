#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// Where a shape stands on the ground plane: world (x, z) of the body origin
// and the body angle in radians, counter-clockwise from +x towards +z (the
// opposite sense of transform yaw).
struct PlanarPose {
    Vec2 position;
    float angle = 0;
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    static float AngleFromYaw(float yawDegrees) { return -yawDegrees * kDeg2Rad; }
    static float YawFromAngle(float angleRadians) { return -angleRadians / kDeg2Rad; }
};

// A collider's outline in its body's frame, ground-plane units (x, z).
// A chain is a closed loop of segments with no inside.
struct ColliderShape {
    enum class Kind { Circle, Box, Chain };
    Kind kind = Kind::Circle;
    Vec2 center;            // circle and box
    float radius = 0;       // circle
    Vec2 halfExtents;       // box
    std::vector<Vec2> loop; // chain
    bool operator==(const ColliderShape&) const = default;

    // Area covered (0 for a chain): used to spread a body's mass.
    float Area() const;
    bool ContainsPoint(const PlanarPose& pose, Vec2 world) const;
    // Touching counts as overlapping.
    bool OverlapsCircle(const PlanarPose& pose, Vec2 worldCenter, float circleRadius) const;
    Vec2 WorldCenter(const PlanarPose& pose) const;
};

}  // namespace eng
