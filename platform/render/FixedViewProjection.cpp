#include "platform/render/FixedViewProjection.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/render/Camera.h"

namespace eng {

FixedViewProjection::FixedViewProjection(Vec3 back) : back_(back) {
    // The basis of any pose along `back` (it does not depend on the distance).
    const Camera camera(CameraPose{back, {0, 0, 0}, 60.0f});
    forward_ = camera.Forward();
    right_axis_ = camera.Right();
    up_axis_ = camera.Up();
    near_ = camera.NearPlane();
}

void FixedViewProjection::Load(std::span<const Vec3> points) {
    // Padded to whole lanes with copies of the first point, which change
    // neither the bounds nor the nearest depth.
    const size_t n = (points.size() + kLanes - 1) / kLanes * kLanes;
    right_.resize(n);
    up_.resize(n);
    depth_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = points[i < points.size() ? i : 0];
        right_[i] = Vec3::Dot(p, right_axis_);
        up_[i] = Vec3::Dot(p, up_axis_);
        depth_[i] = Vec3::Dot(p, forward_);
    }
}

namespace {

using Lanes = FixedViewProjection::Lanes;

Lanes Load4(const float* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
Lanes Min(Lanes a, Lanes b) { return a < b ? a : b; }
Lanes Max(Lanes a, Lanes b) { return a > b ? a : b; }
float Lowest(Lanes v) { return std::min(std::min(v[0], v[1]), std::min(v[2], v[3])); }
float Highest(Lanes v) { return std::max(std::max(v[0], v[1]), std::max(v[2], v[3])); }

}  // namespace

Rect FixedViewProjection::Bounds(Vec3 target, float distance, float fovDegrees) const {
    const Vec3 eye = target + back_ * distance;
    const float eyeRight = Vec3::Dot(eye, right_axis_), eyeUp = Vec3::Dot(eye, up_axis_);
    const float eyeDepth = Vec3::Dot(eye, forward_);
    // Four points a step: a probe is one division per point, and the
    // framing makes some ten probes a frame over every fighter's points.
    constexpr float kBig = std::numeric_limits<float>::max();
    Lanes minX{kBig, kBig, kBig, kBig}, minY = minX, nearest = minX, maxX = -minX, maxY = -minX;
    for (size_t i = 0; i < right_.size(); i += kLanes) {
        const Lanes depth = Load4(&depth_[i]) - eyeDepth;
        const Lanes inv = 1.0f / depth;
        const Lanes x = (Load4(&right_[i]) - eyeRight) * inv, y = (Load4(&up_[i]) - eyeUp) * inv;
        nearest = Min(nearest, depth);
        minX = Min(minX, x), maxX = Max(maxX, x);
        minY = Min(minY, y), maxY = Max(maxY, y);
    }
    if (Lowest(nearest) < near_) return {-1e9f, -1e9f, 2e9f, 2e9f};
    const Rect viewport = Camera::DefaultViewport();
    const float focal = Camera::FocalLength(fovDegrees, viewport);
    const Vec2 c = viewport.Center();
    // Screen y runs down while the up offset runs up.
    const float x0 = Lowest(minX), x1 = Highest(maxX), y0 = Lowest(minY), y1 = Highest(maxY);
    return {c.x + x0 * focal, c.y - y1 * focal, (x1 - x0) * focal, (y1 - y0) * focal};
}

}  // namespace eng
