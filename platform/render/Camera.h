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
    Camera() { Refresh(); }
    explicit Camera(const CameraPose& pose) : pose_(pose) { Refresh(); }

    void SetPose(const CameraPose& pose) { pose_ = pose, Refresh(); }
    const CameraPose& Pose() const { return pose_; }
    void SetPosition(Vec3 position) { pose_.position = position, Refresh(); }
    void SetTarget(Vec3 target) { pose_.target = target, Refresh(); }
    // Yaw turns about world up (0 = looking along +z, positive turns to +x);
    // pitch tilts down (90 = straight down). Keeps the position, moves the target.
    void SetYawPitch(float yawDegrees, float pitchDegrees);
    void SetFieldOfView(float verticalDegrees) { pose_.fovDegrees = verticalDegrees, Refresh(); }
    void SetClipPlanes(float nearPlane, float farPlane);
    void SetViewport(Rect viewport) { viewport_ = viewport, Refresh(); }

    // The viewport every camera made from now on starts with: the reference
    // screen less the strip a banner reserves at its bottom.
    static void SetDefaultViewport(Rect viewport);
    static Rect DefaultViewport();
    // Pixels per world unit at depth 1 for a vertical field of view over a
    // viewport: what every camera made from them projects with.
    static float FocalLength(float fovDegrees, Rect viewport);

    Vec3 Position() const { return pose_.position; }
    float NearPlane() const { return near_; }
    float FarPlane() const { return far_; }
    Rect Viewport() const { return viewport_; }

    // Unit basis of the view: forward points at the target, right is
    // screen-right, up is screen-up.
    Vec3 Forward() const { return forward_; }
    Vec3 Right() const { return right_; }
    Vec3 Up() const { return up_; }

    // Inline: framing projects hundreds of points a frame through one camera.
    ScreenPoint WorldToScreen(Vec3 world) const {
        const Vec3 rel = world - pose_.position;
        const float depth = Vec3::Dot(rel, forward_);
        ScreenPoint out;
        out.depth = depth;
        out.behind = depth < near_;
        const float d = out.behind ? near_ : depth;
        const Vec2 c = viewport_.Center();
        out.position = {c.x + Vec3::Dot(rel, right_) / d * focal_, c.y - Vec3::Dot(rel, up_) / d * focal_};
        return out;
    }
    // Ray from the camera through a point in reference pixels; direction is
    // unit length.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Reference pixels per world unit for a small object at `depth`, for
    // sizing flat drawings (shadows, spinner tops) with perspective.
    float PixelsPerUnitAt(float depth) const;

private:
    // Recomputes the basis and the focal length from the pose and viewport:
    // framing projects hundreds of points through one camera per frame.
    void Refresh();

    CameraPose pose_;
    float near_ = 0.1f;
    float far_ = 500.0f;
    Rect viewport_ = DefaultViewport();
    Vec3 forward_, right_, up_;
    float focal_ = 0;  // viewport half-height / tan(fov / 2), pixels
};

}  // namespace eng
