#include "platform/render/ConvexRows.h"

#include <gtest/gtest.h>

#include <vector>

using eng::ConvexRows;
using eng::Vec2;

namespace {

// A diamond and a square, given in either winding, crossed from the top
// down: inside the outline the span is exact; above, below and on the
// bottom vertex the line misses.
TEST(ConvexRows, SpansOfEitherWindingFollowBothChainsFromTheTopDown) {
    const std::vector<Vec2> diamond{{10, 0}, {20, 10}, {10, 20}, {0, 10}};
    const std::vector<Vec2> square{{0, 0}, {0, 4}, {8, 4}, {8, 0}};  // the other winding
    struct Row {
        float y;
        bool hit;
        float left, right;
    };
    ConvexRows d(diamond);
    EXPECT_EQ(d.top(), 0);
    EXPECT_EQ(d.bottom(), 20);
    for (const Row& r : {Row{-1, false, 0, 0}, Row{0.5f, true, 9.5f, 10.5f}, Row{10, true, 0, 20},
                         Row{15, true, 5, 15}, Row{20, false, 0, 0}}) {
        float l = -1, rr = -1;
        ASSERT_EQ(d.Span(r.y, l, rr), r.hit) << r.y;
        if (!r.hit) continue;
        EXPECT_FLOAT_EQ(l, r.left) << r.y;
        EXPECT_FLOAT_EQ(rr, r.right) << r.y;
    }
    ConvexRows s(square);
    float l = 0, r = 0;
    ASSERT_TRUE(s.Span(2.5f, l, r));
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 8);
    EXPECT_FALSE(s.Span(4.5f, l, r));
    EXPECT_FALSE(ConvexRows(std::vector<Vec2>{{0, 0}, {1, 1}}).Span(0.5f, l, r));  // no area
}

// The spans need one turn round, one way; a band's inner edge that folded
// over itself (corners rounder than the band is thin) is left to triangles.
TEST(ConvexRows, ConvexityAcceptsStraightRunsAndRefusesFoldsAndDents) {
    EXPECT_TRUE(ConvexRows::IsConvex(std::vector<Vec2>{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_TRUE(ConvexRows::IsConvex(std::vector<Vec2>{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    EXPECT_FALSE(ConvexRows::IsConvex(std::vector<Vec2>{{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}));  // a dent
    EXPECT_FALSE(ConvexRows::IsConvex(std::vector<Vec2>{{0, 0}, {10, 10}, {10, 0}, {0, 10}}));         // crossed
    EXPECT_FALSE(ConvexRows::IsConvex(std::vector<Vec2>{{0, 0}, {1, 1}}));
}

}  // namespace
