#pragma once
#include <span>
#include <vector>

#include "platform/render/Mesh.h"

namespace eng {

// Turns outlines (in output pixels) into triangles. Each shape is split into
// its body (`core`) and a one-pixel feather around it (`fringe`) that fades
// to transparent, which anti-aliases edges on any renderer.
class MeshBuilder {
public:
    static constexpr float kFringe = 1.0f;  // output pixels

    Mesh core;
    Mesh fringe;

    void Clear();
    // Convex outline of either winding.
    void Convex(std::span<const Vec2> outline, Color color);
    // Band of `width` centred on a closed convex outline (rings, borders).
    void Band(std::span<const Vec2> outline, float width, Color color);
    // Band between two closed convex outlines of as many points, each edge
    // feathered away from the band.
    void Ring(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color);
    // Pie slice from `center` to an arc; only the arc side is feathered.
    void Fan(Vec2 center, std::span<const Vec2> arc, Color color);
    void Triangles(std::span<const ColoredVertex> vertices);

    // Segments for a circle of `radius` output pixels so that the chord
    // error stays under a third of a pixel.
    static int SegmentsFor(float radius);
    // The two edges of Band's body: the outline moved in and out by half the width.
    static void BandEdges(std::span<const Vec2> outline, float width, std::vector<Vec2>& inner, std::vector<Vec2>& outer);
    static std::vector<Vec2> Ellipse(Vec2 center, float radiusX, float radiusY);
    static std::vector<Vec2> RoundedRect(Rect rect, float radius);
    // Points from `startRadians` sweeping `sweepRadians` (screen clockwise
    // when positive), both ends included.
    static std::vector<Vec2> Arc(Vec2 center, float radius, float startRadians, float sweepRadians);

private:
    void Strip(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color);
    void Feather(std::span<const Vec2> edge, std::span<const Vec2> normals, Color color, float direction);
};

}  // namespace eng
