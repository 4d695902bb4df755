#include "platform/render/CameraFraming.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace eng {
namespace {

// Where the ray through a screen point meets the ground; the camera's
// target when the ray runs level or upward.
Vec3 GroundUnder(const Camera& camera, Vec2 screen) {
    const Ray ray = camera.ScreenPointToRay(screen);
    if (ray.direction.y > -1e-4f) return camera.Pose().target;
    const float t = -ray.origin.y / ray.direction.y;
    return ray.origin + ray.direction * t;
}

}  // namespace

CameraPose CameraFraming::At(Vec3 target, float distance) const {
    return {target + back * distance, target, fovDegrees};
}

FixedViewProjection CameraFraming::Project(const std::vector<Vec3>& points) const {
    FixedViewProjection projection(back);
    projection.Load(points);
    return projection;
}

CameraPose CameraFraming::Centred(Vec3 target, float distance, const FixedViewProjection& points) const {
    // A few steps of moving the target by the ground offset between the
    // bounds' centre and the area's centre; perspective makes each step
    // approximate, three are within a pixel at these angles.
    for (int i = 0; i < 3; ++i) {
        const Camera camera(At(target, distance));
        const Rect bounds = points.Bounds(target, distance, fovDegrees);
        const Vec3 shift = GroundUnder(camera, bounds.Center()) - GroundUnder(camera, area.Center());
        target = target + Vec3{shift.x, 0, shift.z};
    }
    return At(target, distance);
}

bool CameraFraming::Shows(const CameraPose& pose, const std::vector<Vec3>& points) const {
    return Shows(pose, Project(points));
}

bool CameraFraming::Shows(const CameraPose& pose, const FixedViewProjection& points) const {
    // Every pose the framing makes looks along `back`; only the target and
    // the distance differ.
    const Rect b = points.Bounds(pose.target, (pose.position - pose.target).Length(), pose.fovDegrees);
    constexpr float kTolerance = 1.0f;
    return b.x >= area.x - kTolerance && b.y >= area.y - kTolerance && b.x + b.w <= area.x + area.w + kTolerance &&
           b.y + b.h <= area.y + area.h + kTolerance;
}

CameraPose CameraFraming::Frame(const std::vector<Vec3>& points) const {
    return Frame(points, Project(points));
}

CameraPose CameraFraming::Frame(const std::vector<Vec3>& points, const FixedViewProjection& projection) const {
    if (points.empty()) return At({0, 0, 0}, maxDistance);
    Vec3 centre{0, 0, 0};
    for (Vec3 p : points) centre = centre + Vec3{p.x, 0, p.z};
    centre = centre * (1.0f / static_cast<float>(points.size()));
    auto fitsAt = [&](float distance) {
        const Rect b = projection.Bounds(centre, distance, fovDegrees);
        return b.w <= area.w && b.h <= area.h;
    };
    // The bounds shrink as the camera backs off: bisect for the closest fit.
    float lo = minDistance, hi = maxDistance;
    if (fitsAt(lo)) hi = lo;
    for (int i = 0; i < 24 && hi - lo > 1e-3f; ++i) {
        const float mid = 0.5f * (lo + hi);
        (fitsAt(mid) ? hi : lo) = mid;
    }
    // Centring moves the points nearer or farther in perspective: back off
    // by small steps until the centred view holds them all.
    CameraPose pose = Centred(centre, hi, projection);
    for (int i = 0; i < 20 && !Shows(pose, projection) && hi < maxDistance; ++i) {
        hi = std::min(maxDistance, hi * 1.02f);
        pose = Centred(centre, hi, projection);
    }
    return pose;
}

}  // namespace eng
