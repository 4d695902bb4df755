/*
 * Turns shapes lying on the ground plane into 2D screen outlines and hands them to the painter.
 * Discs and rounded rectangles are built as offsets around a centre and go through
 * FillFlatPolygon, while the ring projects its two rims itself. A shape with any outline point
 * behind the camera is dropped whole, not clipped.
 */
#include "platform/render/Visual.h"

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Painter.h"

namespace eng {
namespace {

// The offset's y becomes world z, and height stays 0 so the shape keeps its origin's height. With
// yaw 90 an offset of (1, 0) turns to x 0, z -1, and (0, 1) turns to x 1, z 0.
Vec3 Turn(Vec2 offset, float yawDegrees) {
    const float r = yawDegrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {offset.x * c + offset.y * s, 0.0f, -offset.x * s + offset.y * c};
}

}  // namespace

// Counts up before returning, so the first serial is 1.
uint64_t Visual::NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

ScreenPoint WorldPainter::Project(Vec3 world) const { return camera_.WorldToScreen(world); }

// A point behind the camera scales to 0, which makes SegmentsOnScreen fall to its lowest count.
float WorldPainter::Scale(Vec3 world) const {
    const ScreenPoint p = camera_.WorldToScreen(world);
    return p.behind ? 0.0f : camera_.PixelsPerUnitAt(p.depth);
}

void WorldPainter::FillFlatPolygon(Vec3 origin, std::span<const Vec2> points, float yawDegrees, Color color) const {
    std::vector<Vec2> screen;
    screen.reserve(points.size());
    for (Vec2 p : points) {
        const ScreenPoint s = camera_.WorldToScreen(origin + Turn(p, yawDegrees));
        // Nothing has been painted yet at this point, so leaving here never shows half a shape.
        if (s.behind) return;
        screen.push_back(s.position);
    }
    painter_.FillPolygon(screen, color);
}

// The callers' segment counts are for a disc filling much of the screen;
// a smaller one on screen gets fewer, as many as keep each chord within
// MeshBuilder's error of the true rim (under a third of a pixel).
int WorldPainter::SegmentsOnScreen(Vec3 center, float radius, int segments) const {
    const float pixels = Scale(center) * radius;
    // The lower bound is min(segments, 12) because std::clamp needs it no higher than the upper
    // one: asking for 40 allows 12 to 40, asking for 8 gives exactly 8.
    return std::clamp(MeshBuilder::SegmentsFor(pixels), std::min(segments, 12), segments);
}

void WorldPainter::FillFlatCircle(Vec3 center, float radius, Color color, int segments) const {
    segments = SegmentsOnScreen(center, radius, segments);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // i stops short of segments, so the first point is not repeated at the end.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    FillFlatPolygon(center, pts, 0.0f, color);
}

void WorldPainter::StrokeFlatCircle(Vec3 center, float radius, float width, Color color, int segments) const {
    // The inner and outer rims projected point by point: one band between
    // them (its rims feathered once, not each quad's four sides).
    const float r0 = radius - width * 0.5f, r1 = radius + width * 0.5f;
    // A band at least as wide as the diameter covers the centre: radius 1 with width 2 gives r0 0
    // and becomes a disc of radius 2.
    if (r0 <= 0.0f) {  // no hole left
        FillFlatCircle(center, r1, color, segments);
        return;
    }
    // The count comes from the outer rim, the longer one, and serves both, so inner and outer
    // points pair up at equal angles.
    segments = SegmentsOnScreen(center, r1, segments);
    std::vector<Vec2> inner, outer;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const ScreenPoint p = camera_.WorldToScreen(center + Vec3{std::cos(a) * r0, 0.0f, std::sin(a) * r0});
        const ScreenPoint q = camera_.WorldToScreen(center + Vec3{std::cos(a) * r1, 0.0f, std::sin(a) * r1});
        if (p.behind || q.behind) return;
        inner.push_back(p.position);
        outer.push_back(q.position);
    }
    painter_.FillRing(outer, inner, color);
}

void WorldPainter::FillFlatRoundedRect(Vec3 center, float width, float depth, float radius, Color color) const {
    // Limiting the radius to half the shorter side keeps hx and hz from going negative: width 4,
    // depth 2 and radius 3 give radius 1, hx 1 and hz 0.
    radius = std::min(radius, std::min(width, depth) * 0.5f);
    const float hx = width * 0.5f - radius, hz = depth * 0.5f - radius;
    std::vector<Vec2> pts;
    // Arc centres go round in the order of their quarter turns; another order would make the
    // outline cross itself.
    const Vec2 corners[4] = {{hx, hz}, {-hx, hz}, {-hx, -hz}, {hx, -hz}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= 6; ++i) {
            // Seven points 15 degrees apart make each quarter arc, so corner 1 runs from 90 to 180
            // degrees. The straight sides come from joining one arc's last point to the next one's
            // first.
            const float a = (static_cast<float>(c) * 90.0f + static_cast<float>(i) * 15.0f) * kDeg2Rad;
            pts.push_back({corners[c].x + std::cos(a) * radius, corners[c].y + std::sin(a) * radius});
        }
    }
    FillFlatPolygon(center, pts, 0.0f, color);
}

}  // namespace eng
