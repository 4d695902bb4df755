#include "platform/render/ConvexRows.h"

#include <algorithm>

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

bool ConvexRows::Chain::At(float y, float& x) {
    while (edge + 1 < points.size() && points[edge + 1].y <= y) ++edge;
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
