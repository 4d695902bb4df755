/*
 * Checks how a fixed reference rectangle is scaled and centred inside an output of another shape,
 * and which entry a full two-entry cache gives up. The two tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/render/LruCache.h"
#include "platform/render/ViewTransform.h"

namespace eng {
namespace {

TEST(ViewTransformTest, FitsAndLetterboxes) {
    struct Case {
        Vec2 output;
        float scale;
        Vec2 offset;
    };
    // The rows fit a 540 by 960 reference. For a 960 by 960 output the scale is the smaller of
    // 960/540 and 960/960, so 1, and the spare width is split in half: (960 - 540) / 2 = 210.
    const Case cases[] = {
        {{540, 960}, 1.0f, {0, 0}},
        {{1080, 1920}, 2.0f, {0, 0}},
        {{270, 480}, 0.5f, {0, 0}},
        {{960, 960}, 1.0f, {210, 0}},   // wide: bars left and right
        {{540, 1200}, 1.0f, {0, 120}},  // tall: bars above and below
    };
    for (const Case& c : cases) {
        ViewTransform t = ViewTransform::Fit(kReferenceSize, c.output);
        EXPECT_FLOAT_EQ(t.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_FLOAT_EQ(t.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(t.offset.y, c.offset.y);
        Vec2 back = t.ToReference(t.ToOutput({123.0f, 456.0f}));
        EXPECT_NEAR(back.x, 123.0f, 1e-3f);
        EXPECT_NEAR(back.y, 456.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(ViewTransform::Fit(kReferenceSize, {0, 0}).scale, 1.0f);  // minimised window
}

TEST(LruCacheTest, DropsLeastRecentlyUsed) {
    LruCache<int, std::string> cache(2);
    cache.Insert(1, "one");
    cache.Insert(2, "two");
    ASSERT_NE(cache.Find(1), nullptr);  // 1 is now the most recent
    cache.Insert(3, "three");
    // The lookup of 1 left 2 as the oldest entry, so 3 pushed out 2; without that lookup 1 would
    // have gone.
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_EQ(*cache.Find(1), "one");
    EXPECT_EQ(*cache.Find(3), "three");
    cache.Insert(3, "drei");  // replacing keeps the size
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(*cache.Find(3), "drei");
}

}  // namespace
}  // namespace eng
