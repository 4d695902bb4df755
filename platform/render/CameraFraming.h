#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/CameraPose.h"
#include "platform/render/FixedViewProjection.h"

namespace eng {

// Places a camera that looks along a fixed direction so that a set of world
// points fills a rectangle of the screen: the closest pose, between two
// distances, at which every point projects inside `area` (reference pixels),
// with the points' screen bounds centred on it. The target stays on the
// ground (y = 0).
struct CameraFraming {
    Vec3 back{0, 0.83f, -0.56f};  // unit vector from the target to the camera
    float fovDegrees = 55.0f;
    Rect area{0, 0, 540, 960};
    float minDistance = 1.0f;
    float maxDistance = 100.0f;

    CameraPose Frame(const std::vector<Vec3>& points) const;
    // The same with the points already projected along `back` (Project).
    CameraPose Frame(const std::vector<Vec3>& points, const FixedViewProjection& projection) const;
    // True when every point lies inside `area` for `pose` (1 px tolerance);
    // `pose` looks along `back`, as every pose made here does.
    bool Shows(const CameraPose& pose, const std::vector<Vec3>& points) const;
    bool Shows(const CameraPose& pose, const FixedViewProjection& points) const;
    // The points ready for repeated probes along `back`.
    FixedViewProjection Project(const std::vector<Vec3>& points) const;

private:
    CameraPose At(Vec3 target, float distance) const;
    CameraPose Centred(Vec3 target, float distance, const FixedViewProjection& points) const;
};

}  // namespace eng
