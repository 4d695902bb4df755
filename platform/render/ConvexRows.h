#pragma once
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// Where a convex outline (either winding, output pixels) crosses horizontal
// lines, asked from the top down: its left and right chains are walked once,
// so a whole shape costs its rows plus its points.
class ConvexRows {
public:
    explicit ConvexRows(std::span<const Vec2> outline);
    // Whether the outline turns one way all round (straight runs allowed):
    // what the spans assume. A band's inner edge folds over itself where the
    // band is wider than its corners are round.
    static bool IsConvex(std::span<const Vec2> outline);
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    // The outline's extent along the line y; false when the line misses it.
    // Successive calls must not go up.
    bool Span(float y, float& left, float& right);

private:
    struct Chain {
        std::vector<Vec2> points;  // y never decreases along it
        size_t edge = 0;
        bool At(float y, float& x);
    };
    Chain a_, b_;
    float top_ = 0, bottom_ = 0;
};

}  // namespace eng
