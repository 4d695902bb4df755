#include "platform/render/CameraFraming.h"

#include <algorithm>
#include <limits>

#include "platform/render/Camera.h"

namespace eng {
namespace {

// Screen bounds of the points; an empty rect far off screen when one lies
// behind the camera.
Rect ScreenBounds(const Camera& camera, const std::vector<Vec3>& points) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec3 p : points) {
        const ScreenPoint s = camera.WorldToScreen(p);
        if (s.behind) return {-1e9f, -1e9f, 2e9f, 2e9f};
        x0 = std::min(x0, s.position.x);
        y0 = std::min(y0, s.position.y);
        x1 = std::max(x1, s.position.x);
        y1 = std::max(y1, s.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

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

CameraPose CameraFraming::Centred(Vec3 target, float distance, const std::vector<Vec3>& points) const {
    // A few steps of moving the target by the ground offset between the
    // bounds' centre and the area's centre; perspective makes each step
    // approximate, three are within a pixel at these angles.
    for (int i = 0; i < 3; ++i) {
        const Camera camera(At(target, distance));
        const Vec3 shift = GroundUnder(camera, ScreenBounds(camera, points).Center()) - GroundUnder(camera, area.Center());
        target = target + Vec3{shift.x, 0, shift.z};
    }
    return At(target, distance);
}

bool CameraFraming::Shows(const CameraPose& pose, const std::vector<Vec3>& points) const {
    const Rect b = ScreenBounds(Camera(pose), points);
    constexpr float kTolerance = 1.0f;
    return b.x >= area.x - kTolerance && b.y >= area.y - kTolerance && b.x + b.w <= area.x + area.w + kTolerance &&
           b.y + b.h <= area.y + area.h + kTolerance;
}

CameraPose CameraFraming::Frame(const std::vector<Vec3>& points) const {
    if (points.empty()) return At({0, 0, 0}, maxDistance);
    Vec3 centre{0, 0, 0};
    for (Vec3 p : points) centre = centre + Vec3{p.x, 0, p.z};
    centre = centre * (1.0f / static_cast<float>(points.size()));
    auto fitsAt = [&](float distance) {
        const Rect b = ScreenBounds(Camera(At(centre, distance)), points);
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
    CameraPose pose = Centred(centre, hi, points);
    for (int i = 0; i < 20 && !Shows(pose, points) && hi < maxDistance; ++i) {
        hi = std::min(maxDistance, hi * 1.02f);
        pose = Centred(centre, hi, points);
    }
    return pose;
}

}  // namespace eng
