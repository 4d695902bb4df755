#pragma once
#include "platform/core/Math.h"
#include "platform/render/CameraPose.h"
#include "platform/render/Ray.h"

namespace eng {

// A world point seen by the camera. `position` is in reference pixels (origin
// top-left, y down); `depth` is the distance along the view direction in
// world units. Points with `behind` set are at or behind the near plane and
// their `position` must not be drawn.
struct ScreenPoint {
    Vec2 position;
    float depth = 0.0f;
    bool behind = false;
};

// Perspective camera over the world (x right, y up, z into the arena). It
// looks from `position` towards `target` with world up as its up direction;
// the viewport is a rectangle in reference pixels, 540 x 960 unless a
// banner strip is reserved (SetDefaultViewport).
class Camera {
public:
    Camera() = default;
    explicit Camera(const CameraPose& pose) : pose_(pose) {}

    void SetPose(const CameraPose& pose) { pose_ = pose; }
    const CameraPose& Pose() const { return pose_; }
    void SetPosition(Vec3 position) { pose_.position = position; }
    void SetTarget(Vec3 target) { pose_.target = target; }
    // Yaw turns about world up (0 = looking along +z, positive turns to +x);
    // pitch tilts down (90 = straight down). Keeps the position, moves the target.
    void SetYawPitch(float yawDegrees, float pitchDegrees);
    void SetFieldOfView(float verticalDegrees) { pose_.fovDegrees = verticalDegrees; }
    void SetClipPlanes(float nearPlane, float farPlane);
    void SetViewport(Rect viewport) { viewport_ = viewport; }

    // The viewport every camera made from now on starts with: the reference
    // screen less the strip a banner reserves at its bottom.
    static void SetDefaultViewport(Rect viewport);
    static Rect DefaultViewport();

    Vec3 Position() const { return pose_.position; }
    float NearPlane() const { return near_; }
    float FarPlane() const { return far_; }
    Rect Viewport() const { return viewport_; }

    // Unit basis of the view: forward points at the target, right is
    // screen-right, up is screen-up.
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;

    ScreenPoint WorldToScreen(Vec3 world) const;
    // Ray from the camera through a point in reference pixels; direction is
    // unit length.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Reference pixels per world unit for a small object at `depth`, for
    // sizing flat drawings (shadows, spinner tops) with perspective.
    float PixelsPerUnitAt(float depth) const;

private:
    float FocalPixels() const;  // viewport half-height / tan(fov / 2)

    CameraPose pose_;
    float near_ = 0.1f;
    float far_ = 500.0f;
    Rect viewport_ = DefaultViewport();
};

}  // namespace eng
