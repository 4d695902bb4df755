/*
 * Turns outlines into indexed triangles that pile up in `core` and `fringe` until Clear. The
 * filled shapes first lay down their body, then compute outward normals and pass the edge to
 * Feather, which adds the fading rim. Feather treats its edge as open, so callers with a closed
 * outline append the first point and the first normal again; Strip closes the loop by itself and
 * takes outlines without that repeat. The static functions make outlines in the form the shape
 * methods expect: closed ones do not repeat their start.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Longest offset a corner may get, in units of the edge offset. It takes effect at corners sharper
// than about 29 degrees, which would otherwise grow long spikes.
constexpr float kMaxMiter = 4.0f;

// Shoelace sum. With y pointing down, a positive result means the points run clockwise on screen:
// (0,0), (2,0), (2,1), (0,1) gives +2.
float SignedArea(std::span<const Vec2> p) {
    float area = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// A vector too short to have a direction becomes zero instead of being divided by nearly nothing.
Vec2 Normalized(Vec2 v) {
    float l = v.Length();
    return l > 1e-9f ? Vec2{v.x / l, v.y / l} : Vec2{};
}

// Drops points that repeat their predecessor (rounded rects whose corners
// meet, zero-length edges) so that every edge has a direction.
std::vector<Vec2> Deduplicated(std::span<const Vec2> p) {
    std::vector<Vec2> out;
    out.reserve(p.size());
    for (Vec2 v : p) {
        // Measured from the last point kept, not the last one read, so a series of tiny steps
        // still yields a point once they add up to more than 0.001.
        if (out.empty() || (v - out.back()).Length() > 1e-3f) out.push_back(v);
    }
    while (out.size() > 1 && (out.front() - out.back()).Length() <= 1e-3f) out.pop_back();
    return out;
}

// Outward miter normal at each vertex of a closed outline, scaled so that
// offsetting by it moves each edge by one unit.
std::vector<Vec2> OutwardNormals(std::span<const Vec2> p) {
    const size_t n = p.size();
    // The winding decides which perpendicular points outward, so callers may pass either one.
    const float side = SignedArea(p) >= 0.0f ? 1.0f : -1.0f;
    auto edgeNormal = [&](size_t i) {
        Vec2 d = Normalized(p[(i + 1) % n] - p[i]);
        return Vec2{d.y * side, -d.x * side};
    };
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = edgeNormal((i + n - 1) % n), next = edgeNormal(i);
        Vec2 m = Normalized(prev + next);
        // Cosine of half the turn at this vertex; dividing by it stretches the unit bisector until
        // both edges move by one. At the top-left corner of a square it is 0.707, the miter is
        // 1.414 and the normal becomes (-1, -1).
        float cosHalf = m.x * next.x + m.y * next.y;
        float miter = cosHalf > 1.0f / kMaxMiter ? 1.0f / cosHalf : kMaxMiter;
        normals[i] = m * miter;
    }
    return normals;
}

}  // namespace

void MeshBuilder::Clear() {
    core.Clear();
    fringe.Clear();
}

// Adds two vertices per edge point, the opaque one at an even offset from `base` and its
// transparent partner right after it. `direction` is 1 to fade along the normals and -1 to fade
// against them. Needs at least as many normals as points.
void MeshBuilder::Feather(std::span<const Vec2> edge, std::span<const Vec2> normals, Color color, float direction) {
    const Color clear = color.WithAlpha(0);
    const int base = static_cast<int>(fringe.vertices.size());
    for (size_t i = 0; i < edge.size(); ++i) {
        fringe.Add(edge[i], color);
        fringe.Add(edge[i] + normals[i] * (kFringe * direction), clear);
    }
    // Closed outlines arrive with their first point repeated at the end.
    const int n = static_cast<int>(edge.size());
    // One quad fewer than there are points: an open arc stays open, and a closed outline gets its
    // last quad from the repeated point.
    for (int i = 0; i + 1 < n; ++i) {
        int a = base + 2 * i, b = base + 2 * (i + 1);
        fringe.Triangle(a, b, b + 1);
        fringe.Triangle(a, b + 1, a + 1);
    }
}

// Fans the body out from the first point, which covers the shape correctly only if it is convex.
// Four points give triangles 0-1-2 and 0-2-3. Fewer than three distinct points draw nothing.
void MeshBuilder::Convex(std::span<const Vec2> outline, Color color) {
    std::vector<Vec2> p = Deduplicated(outline);
    if (p.size() < 3) return;
    const int base = static_cast<int>(core.vertices.size());
    for (Vec2 v : p) core.Add(v, color);
    for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i) core.Triangle(base, base + i, base + i + 1);
    std::vector<Vec2> normals = OutwardNormals(p);
    p.push_back(p.front());
    normals.push_back(normals.front());
    Feather(p, normals, color, 1.0f);
}

// Both results are left empty for a degenerate outline or a width of zero or less. They can hold
// fewer points than `outline`, since repeats are dropped. A square's corner at (0,0) with width 4
// gives outer (-2,-2) and inner (2,2).
void MeshBuilder::BandEdges(std::span<const Vec2> outline, float width, std::vector<Vec2>& inner,
                            std::vector<Vec2>& outer) {
    inner.clear();
    outer.clear();
    const std::vector<Vec2> p = Deduplicated(outline);
    if (p.size() < 3 || width <= 0.0f) return;
    const std::vector<Vec2> normals = OutwardNormals(p);
    const float half = width * 0.5f;
    for (size_t i = 0; i < p.size(); ++i) {
        inner.push_back(p[i] - normals[i] * half);
        outer.push_back(p[i] + normals[i] * half);
    }
}

// The outline is deduplicated before BandEdges does so again; the second pass then removes
// nothing, which keeps `normals` in step with `inner` and `outer`.
void MeshBuilder::Band(std::span<const Vec2> outline, float width, Color color) {
    std::vector<Vec2> p = Deduplicated(outline);
    if (p.size() < 3 || width <= 0.0f) return;
    std::vector<Vec2> normals = OutwardNormals(p);
    std::vector<Vec2> inner, outer;
    BandEdges(p, width, inner, outer);
    Strip(outer, inner, color);
    // Closed only after Strip has run, because Strip wraps around by itself and would turn the
    // repeated point into an extra, flat quad.
    inner.push_back(inner.front());
    outer.push_back(outer.front());
    normals.push_back(normals.front());
    Feather(outer, normals, color, 1.0f);
    Feather(inner, normals, color, -1.0f);
}

// The body between facing points of two closed outlines, two triangles a pair of edges.
void MeshBuilder::Strip(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
    const int n = static_cast<int>(std::min(outer.size(), inner.size()));
    const int base = static_cast<int>(core.vertices.size());
    for (int i = 0; i < n; ++i) {
        core.Add(inner[i], color);
        core.Add(outer[i], color);
    }
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last pair of points back to the first.
        int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        core.Triangle(a, b, b + 1);
        core.Triangle(a, b + 1, a + 1);
    }
}

// Points are not deduplicated here, since dropping one from a single outline would break the
// pairing of facing points. Each outline gets its own normals because the two may differ in shape;
// the inner one fades against them, into the hole.
void MeshBuilder::Ring(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
    if (outer.size() < 3 || outer.size() != inner.size()) return;
    Strip(outer, inner, color);
    const auto feather = [&](std::span<const Vec2> edge, float direction) {
        std::vector<Vec2> closed(edge.begin(), edge.end()), normals = OutwardNormals(edge);
        closed.push_back(closed.front());
        normals.push_back(normals.front());
        Feather(closed, normals, color, direction);
    };
    feather(outer, 1.0f);
    feather(inner, -1.0f);
}

// Body vertices are the center at `c`, then the arc from `c + 1` on. The arc is left open, and its
// feather runs along the rays from the center, which for a circular arc are its exact normals.
void MeshBuilder::Fan(Vec2 center, std::span<const Vec2> arc, Color color) {
    if (arc.size() < 2) return;
    const int c = core.Add(center, color);
    for (Vec2 v : arc) core.Add(v, color);
    for (int i = 0; i + 1 < static_cast<int>(arc.size()); ++i) core.Triangle(c, c + 1 + i, c + 2 + i);
    std::vector<Vec2> normals;
    for (Vec2 v : arc) normals.push_back(Normalized(v - center));
    Feather(arc, normals, color, 1.0f);
}

void MeshBuilder::Triangles(std::span<const ColoredVertex> vertices) {
    // Seven vertices make two triangles and the seventh is ignored. Nothing goes into `fringe`, so
    // these edges are not feathered.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        int a = core.Add(vertices[i].position, vertices[i].color);
        int b = core.Add(vertices[i + 1].position, vertices[i + 1].color);
        int c = core.Add(vertices[i + 2].position, vertices[i + 2].color);
        core.Triangle(a, b, c);
    }
}

// A chord spanning twice the angle `step` strays from the circle by radius * (1 - cos(step)),
// which is solved here for kError. Radius 100 gives a step of about 0.0775 and 41 segments. The
// early return also keeps zero and negative radii away from the division and acos.
int MeshBuilder::SegmentsFor(float radius) {
    constexpr float kError = 0.3f;
    if (radius <= kError * 2.0f) return 8;
    float step = std::acos(1.0f - kError / radius);
    return std::clamp(static_cast<int>(std::ceil(kPi / step)), 8, 256);
}

std::vector<Vec2> MeshBuilder::Ellipse(Vec2 center, float radiusX, float radiusY) {
    // The larger radius sets the count, so the flatter direction is at least as fine as it needs.
    const int n = SegmentsFor(std::max(radiusX, radiusY));
    std::vector<Vec2> points(n);
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        points[i] = {center.x + std::cos(a) * radiusX, center.y + std::sin(a) * radiusY};
    }
    return points;
}

std::vector<Vec2> MeshBuilder::RoundedRect(Rect rect, float radius) {
    // Corners cannot take more than half the shorter side: a 100 x 40 rect asked for radius 30
    // gets 20. Neighbouring arcs then meet in a shared point, which the shape methods that
    // deduplicate remove.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius <= 0.0f) {
        return {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    }
    const Vec2 centers[4] = {{rect.x + rect.w - radius, rect.y + radius},
                             {rect.x + rect.w - radius, rect.y + rect.h - radius},
                             {rect.x + radius, rect.y + rect.h - radius},
                             {rect.x + radius, rect.y + radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners in screen-clockwise order, starting at the top-right one.
        float start = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(corner);
        // No points are added for the straight sides; they arise between the end of one arc and
        // the start of the next.
        std::vector<Vec2> arc = Arc(centers[corner], radius, start, kPi * 0.5f);
        points.insert(points.end(), arc.begin(), arc.end());
    }
    return points;
}

std::vector<Vec2> MeshBuilder::Arc(Vec2 center, float radius, float startRadians, float sweepRadians) {
    const float full = 2.0f * kPi;
    // The arc takes its share of the full circle's segments, rounded up: a quarter of radius 100
    // needs 41 / 4, so 11 segments and 12 points. The absolute value lets a negative sweep run
    // counter-clockwise.
    int n = static_cast<int>(std::ceil(SegmentsFor(radius) * std::fabs(sweepRadians) / full));
    n = std::max(n, 2);
    std::vector<Vec2> points(n + 1);
    for (int i = 0; i <= n; ++i) {
        float a = startRadians + sweepRadians * static_cast<float>(i) / static_cast<float>(n);
        points[i] = {center.x + std::cos(a) * radius, center.y + std::sin(a) * radius};
    }
    return points;
}

}  // namespace eng
