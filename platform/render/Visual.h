#pragma once
#include <cstdint>
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Painter;
class Camera;
struct ScreenPoint;

// Drawing helpers in world space: shapes on the ground plane are projected
// point by point, so they get the camera's true perspective.
class WorldPainter {
public:
    WorldPainter(Painter& painter, const Camera& camera) : painter_(painter), camera_(camera) {}
    Painter& painter() const { return painter_; }
    const Camera& camera() const { return camera_; }

    ScreenPoint Project(Vec3 world) const;
    // Reference pixels per world unit at that point.
    float Scale(Vec3 world) const;
    // Disc or ring lying flat at height center.y.
    void FillFlatCircle(Vec3 center, float radius, Color color, int segments = 40) const;
    void StrokeFlatCircle(Vec3 center, float radius, float width, Color color, int segments = 48) const;
    // Convex polygon lying flat; points are (x, z) offsets from `origin`,
    // turned by `yawDegrees` about the vertical axis.
    void FillFlatPolygon(Vec3 origin, std::span<const Vec2> points, float yawDegrees, Color color) const;
    void FillFlatRoundedRect(Vec3 center, float width, float depth, float radius, Color color) const;

private:
    int SegmentsOnScreen(Vec3 center, float radius, int segments) const;

    Painter& painter_;
    const Camera& camera_;
};

// A component that draws its object into the world view. Visuals draw in
// `order` bands (floor first, overlays last) and, within a band, far to near.
class Visual : public Component {
public:
    enum Order { Floor = 0, Decal = 1, Body = 2, Effect = 3, Overlay = 4 };
    int order = Body;
    // Set by visuals that draw the same whenever their object's world pose
    // and the camera are the same (their fields stay as built): a leading
    // run of them in the frame's drawing order is kept as one image.
    bool cacheable = false;
    // Set by cacheable visuals that draw in reference pixels whatever the
    // camera (a full-screen backdrop): while the camera moves, a leading run
    // of them is still kept as one image.
    bool screenSpace = false;
    // Tells visuals apart across scene loads (addresses get reused).
    const uint64_t serial = NextSerial();
    virtual void Draw(const WorldPainter& wp) = 0;

private:
    static uint64_t NextSerial();
};

}  // namespace eng
