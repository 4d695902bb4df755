#include "platform/render/SoftwareBatch.h"

#include <array>

namespace eng {
namespace {

using Corners = std::array<int, 3>;

// The rectangle made by `current` and the triangle before it, as the
// renderer finds one: they share exactly two corners; the current one's
// top-left corner A and bottom-right corner B are a diagonal, and its
// third corner and the previous one's each sit on A's column and B's row
// or on A's row and B's column. All four corners must have one colour.
bool Rectangle(const Corners& previous, const Corners& current, std::span<const ColoredVertex> v, int& a, int& b) {
    int shared = 0;
    for (int p : previous) shared += p == current[0] || p == current[1] || p == current[2];
    if (shared != 2) return false;
    const auto at = [&](int k) { return v[static_cast<size_t>(k)].position; };
    const Vec2 p0 = at(current[0]), p1 = at(current[1]), p2 = at(current[2]);
    if (p0.x <= p1.x && p0.y <= p1.y) {
        a = p0.x <= p2.x && p0.y <= p2.y ? current[0] : current[2];
    } else {
        a = p1.x <= p2.x && p1.y <= p2.y ? current[1] : current[2];
    }
    if (p0.x >= p1.x && p0.y >= p1.y) {
        b = p0.x >= p2.x && p0.y >= p2.y ? current[0] : current[2];
    } else {
        b = p1.x >= p2.x && p1.y >= p2.y ? current[1] : current[2];
    }
    const auto third = [&](const Corners& t) {
        for (int k : t)
            if (k != a && k != b) return k;
        return t[2];
    };
    const Vec2 pa = at(a), pb = at(b);
    const auto square = [&](Vec2 c) { return (pa.x == c.x && pb.y == c.y) || (pa.y == c.y && pb.x == c.x); };
    const int c = third(current), c2 = third(previous);
    if (!square(at(c)) || !square(at(c2))) return false;
    const Color color = v[static_cast<size_t>(a)].color;
    return v[static_cast<size_t>(b)].color == color && v[static_cast<size_t>(c)].color == color &&
           v[static_cast<size_t>(c2)].color == color;
}

}  // namespace

void SoftwareBatch::Draw(SpanRaster& raster, std::span<const ColoredVertex> v, std::span<const int> indices, bool blend) {
    const auto triangle = [&](const Corners& t) {
        raster.Triangle(v[static_cast<size_t>(t[0])], v[static_cast<size_t>(t[1])], v[static_cast<size_t>(t[2])], blend);
    };
    bool held = false;  // a triangle waits to see whether the next one pairs with it
    Corners previous{};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Corners current{indices[i], indices[i + 1], indices[i + 2]};
        int a = 0, b = 0;
        if (held && Rectangle(previous, current, v, a, b)) {
            const Vec2 pa = v[static_cast<size_t>(a)].position, pb = v[static_cast<size_t>(b)].position;
            // A flat one (no width or no height) the renderer draws not at all.
            if (pb.x != pa.x && pb.y != pa.y)
                raster.Box(pa.x, pa.y, pb.x - pa.x, pb.y - pa.y, v[static_cast<size_t>(current[0])].color, true);
            // The renderer turns blending on for the rectangle and leaves it
            // on for the rest of the batch.
            blend = true;
            held = false;
            continue;
        }
        if (held) triangle(previous);
        previous = current;
        held = true;
    }
    if (held) triangle(previous);
}

}  // namespace eng
