/*
 * Cuts a convex outline into horizontal spans. The constructor splits the loop at its highest and
 * lowest points into two chains that both run downwards, and a span lies between the points where
 * the chains meet the line. Each chain remembers the edge it reached.
 */
#include "platform/render/ConvexRows.h"

#include <algorithm>
#include <cmath>

namespace eng {

ConvexRows::ConvexRows(std::span<const Vec2> outline) {
    const size_t n = outline.size();
    if (n < 3) return;
    size_t first = 0, last = 0;
    for (size_t i = 1; i < n; ++i) {
        if (outline[i].y < outline[first].y) first = i;
        if (outline[i].y > outline[last].y) last = i;
    }
    top_ = outline[first].y;
    bottom_ = outline[last].y;
    // From the top point to the bottom one, forwards and backwards.
    for (size_t i = first;; i = (i + 1) % n) {
        a_.points.push_back(outline[i]);
        if (i == last) break;
    }
    for (size_t i = first;; i = (i + n - 1) % n) {
        b_.points.push_back(outline[i]);
        if (i == last) break;
    }
}

bool ConvexRows::IsConvex(std::span<const Vec2> outline) {
    const size_t n = outline.size();
    if (n < 3) return false;
    int sign = 0;
    float turned = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
        const Vec2 u = b - a, v = c - b;
        const float cross = u.x * v.y - u.y * v.x;
        // The tolerance grows with the edge lengths, so straight runs and repeated points count as
        // no turn at any scale.
        if (std::abs(cross) <= 1e-6f * (u.Length() * v.Length() + 1e-12f)) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
        // A square's turns add up to 2 pi; a five-pointed star drawn in one stroke also turns one
        // way but reaches 4 pi.
        turned += std::atan2(std::abs(cross), u.x * v.x + u.y * v.y);
    }
    // Once round, not twice (a loop that winds over itself turns further).
    return sign != 0 && turned < 2 * kPi + 1e-2f;
}

bool ConvexRows::Chain::At(float y, float& x) {
    while (edge + 1 < points.size() && points[edge + 1].y <= y) ++edge;
    // Past this check the edge ends below y, so the division is never by zero. At y equal to the
    // bottom no edge is left and the line misses.
    if (edge + 1 >= points.size() || points[edge].y > y) return false;
    const Vec2 p = points[edge], q = points[edge + 1];
    x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
    return true;
}

bool ConvexRows::Span(float y, float& left, float& right) {
    float xa = 0, xb = 0;
    if (!a_.At(y, xa) || !b_.At(y, xb)) return false;
    left = std::min(xa, xb);
    right = std::max(xa, xb);
    return true;
}

}  // namespace eng
