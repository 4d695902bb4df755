#pragma once
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// A set of world points seen through every pose that shares one view
// direction: the camera sits at target + back * distance. Framing searches
// over target and distance only, so each point's offsets along the view's
// basis are taken once here, and a probe costs one division per point
// instead of a full projection. The screen is Camera's default viewport,
// read at each probe (a banner may change it between frames).
class FixedViewProjection {
public:
    // Four floats handled as one (the compiler's vector extension).
    using Lanes = float __attribute__((vector_size(16)));
    static constexpr size_t kLanes = 4;

    // `back`: unit vector from the target to the camera, as CameraFraming's.
    explicit FixedViewProjection(Vec3 back);
    void Load(std::span<const Vec3> points);
    bool Empty() const { return right_.empty(); }

    // Screen bounds in reference pixels of the points seen from
    // target + back * distance with the vertical field of view given; a rect
    // far off screen when a point lies at or behind the near plane, as
    // Camera::WorldToScreen marks it.
    Rect Bounds(Vec3 target, float distance, float fovDegrees) const;

private:
    Vec3 back_, forward_, right_axis_, up_axis_;
    float near_ = 0;
    // Each point's offset from the world origin along right, up and forward,
    // padded to whole lanes.
    std::vector<float> right_, up_, depth_;
};

}  // namespace eng
