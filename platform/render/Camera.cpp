/*
 * Turns a pose and a viewport into a cached basis and focal length, which projection and picking
 * then only read. Setters that change the pose or viewport end in Refresh to keep that cache
 * current; clip planes feed nothing cached. The default viewport is shared but copied at
 * construction, so changing it leaves existing cameras alone.
 */
#include "platform/render/Camera.h"

#include <cmath>

namespace eng {
namespace {

constexpr Vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr float kMinFov = 1.0f;
constexpr float kMaxFov = 170.0f;
constexpr Rect kReferenceScreen{0.0f, 0.0f, 540.0f, 960.0f};

Rect& DefaultViewportSlot() {
    static Rect viewport = kReferenceScreen;
    return viewport;
}

}  // namespace

void Camera::SetDefaultViewport(Rect viewport) {
    DefaultViewportSlot() = viewport.w > 0 && viewport.h > 0 ? viewport : kReferenceScreen;
}

Rect Camera::DefaultViewport() { return DefaultViewportSlot(); }

void Camera::SetYawPitch(float yawDegrees, float pitchDegrees) {
    float yaw = yawDegrees * kDeg2Rad;
    // Stopping short of 90 keeps cos(pitch) above zero, so yaw still sets the heading and Refresh
    // avoids its vertical fallback.
    float pitch = Clamp(pitchDegrees, -89.9f, 89.9f) * kDeg2Rad;
    Vec3 dir{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    float distance = Vec3::Distance(pose_.position, pose_.target);
    pose_.target = pose_.position + dir * (distance > 1e-4f ? distance : 1.0f);
    Refresh();
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane > 1e-5f ? nearPlane : 1e-5f;
    // Planes (1, 0.5) become (1, 2), so far stays beyond near.
    far_ = farPlane > near_ ? farPlane : near_ * 2.0f;
}

void Camera::Refresh() {
    const Vec3 f = (pose_.target - pose_.position).Normalized();
    forward_ = f == Vec3{} ? Vec3{0.0f, 0.0f, 1.0f} : f;
    const Vec3 r = Vec3::Cross(kWorldUp, forward_);
    // Looking straight up or down: fall back to world +x as screen-right.
    right_ = r.Length() < 1e-6f ? Vec3{1.0f, 0.0f, 0.0f} : r.Normalized();
    up_ = Vec3::Cross(forward_, right_);
    focal_ = FocalLength(pose_.fovDegrees, viewport_);
}

float Camera::FocalLength(float fovDegrees, Rect viewport) {
    const float fov = Clamp(fovDegrees, kMinFov, kMaxFov) * kDeg2Rad;
    // A 90 degree view over 960 pixels gives 480 / tan(45) = 480.
    return viewport.h * 0.5f / std::tan(fov * 0.5f);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    float f = focal_;
    Vec2 c = viewport_.Center();
    // Inverse of WorldToScreen: offsets become slopes at depth 1.
    float sx = (screen.x - c.x) / f;
    float sy = (c.y - screen.y) / f;
    Vec3 dir = Forward() + Right() * sx + Up() * sy;
    return {pose_.position, dir.Normalized()};
}

float Camera::PixelsPerUnitAt(float depth) const {
    return focal_ / (depth > near_ ? depth : near_);
}

}  // namespace eng
