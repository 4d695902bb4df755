#pragma once
#include "platform/core/Math.h"

namespace eng {

// What a virtual camera contributes: where it sits, what it looks at and its
// vertical field of view in degrees.
struct CameraPose {
    Vec3 position{0.0f, 14.0f, -9.0f};
    Vec3 target{0.0f, 0.0f, 1.0f};
    float fovDegrees = 50.0f;

    constexpr bool operator==(const CameraPose&) const = default;

    // Pose between `a` (t = 0) and `b` (t = 1) with a smoothstep ease, so a
    // cut between virtual cameras starts and ends without a jolt. t is
    // clamped to 0..1.
    static CameraPose Blend(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace eng
