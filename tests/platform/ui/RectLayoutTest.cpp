/*
 * Checks where UI rects end up, with y growing downwards. The first test places one RectTransform
 * directly in a given parent layout. The others build a small scene under a UiCanvas and read
 * WorldRect, once through nested and scaled parents and once after a UiSystem pass has arranged a
 * row. The expected rects are worked out by hand from anchors, pivot, offset and size.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiLayoutGroup.h"
#include "platform/ui/UiSystem.h"

using namespace eng;

namespace {

// Allows a small rounding error per field. A failure is reported at a line in here and not at the
// call.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndOffsetsInAParent) {
    const UiLayout parent{{40, 100, 400, 200}, 1};
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect want;
    };
    // The anchors pick a point or span in the parent, sizeDelta is added to that span and the
    // pivot says which point of the rect sits there. Centred: the anchor point is (240, 200),
    // minus half of 100 by 50 gives (190, 175). Top strip: the span is 400 wide, and 400 - 20
    // leaves 380.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {190, 175, 100, 50}},  // centred
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {50, 120, 100, 50}},                   // top-left
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {330, 240, 100, 50}},                // bottom-right
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 30}, {50, 105, 380, 30}},                  // top strip
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 100, 400, 200}},                 // fill
    };
    Engine engine;
    Object o(engine, nullptr, "probe");
    RectTransform& rt = o.AddComponent<RectTransform>();
    // One component serves each case, so all five fields have to be set every time.
    for (const auto& c : cases) {
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.pos;
        rt.sizeDelta = c.size;
        ExpectRect(rt.Place(parent).rect, c.want);
    }
    // Insets from left, top, right and bottom: the width is 400 - 10 - 30 = 360 and the height 200
    // - 20 - 40 = 140.
    rt.SetStretch(10, 20, 30, 40);
    ExpectRect(rt.Place(parent).rect, {50, 120, 360, 140});
    // The first pair is both anchor and pivot, so the bottom centre of the rect lies 8 above the
    // parent's bottom edge: 300 - 8 - 40 = 252.
    rt.SetAnchored({0.5f, 1}, {100, 40}, {0, -8});
    ExpectRect(rt.Place(parent).rect, {190, 252, 100, 40});
}

TEST(RectTransform, NestingScalesAroundThePivotDownTheTree) {
    Engine engine;
    RectTransform *panel = nullptr, *child = nullptr;
    engine.RegisterScene(0, "S", [&](Scene& s) {
        Object& root = s.CreateObject("Canvas");
        root.AddComponent<UiCanvas>().SetSafeArea({0, 60, 540, 900});
        Object& p = s.CreateObject("Panel", &root);
        panel = &p.AddComponent<RectTransform>();
        panel->SetAnchored({0.5f, 0.5f}, {400, 300});
        Object& holder = s.CreateObject("Holder", &p);  // no RectTransform: fills its parent
        child = &s.CreateObject("Child", &holder).AddComponent<RectTransform>();
        child->SetAnchored({0, 0}, {100, 50}, {20, 10});
    });
    // Runs the scene function above, which sets panel and child; both are null until then.
    engine.LoadSceneNow(0);
    // Centred in the safe area, not the full screen: its centre is (270, 60 + 450), so the panel
    // starts at (70, 360).
    ExpectRect(panel->WorldRect(), {70, 360, 400, 300});
    ExpectRect(child->WorldRect(), {90, 370, 100, 50});
    panel->localScale = 0.5f;  // around the panel's centre (270, 510)
    ExpectRect(panel->WorldRect(), {170, 435, 200, 150});
    // The parent's scale applies to the child's offset as well as its size: 170 + 20 * 0.5 = 180
    // and 435 + 10 * 0.5 = 440.
    ExpectRect(child->WorldRect(), {180, 440, 50, 25});
    EXPECT_FLOAT_EQ(child->WorldScale(), 0.5f);

    UiSystem ui(engine);  // the system's layout pass agrees with WorldRect
    for (const auto& n : ui.Collect())
        if (n.object->name == "Child") ExpectRect(n.layout.rect, child->WorldRect());
}

TEST(UiLayoutGroup, RowAlignsChildrenBySizeAndSkipsInactiveOnes) {
    Engine engine;
    std::vector<RectTransform*> items;
    engine.RegisterScene(0, "S", [&](Scene& s) {
        Object& root = s.CreateObject("Canvas");
        root.AddComponent<UiCanvas>();
        Object& row = s.CreateObject("Row", &root);
        row.AddComponent<RectTransform>().SetAnchored({0, 0}, {300, 100});
        auto& group = row.AddComponent<UiLayoutGroup>();
        group.spacing = 10;
        group.padding = {5, 0, 5, 0};
        group.childAlignment = {HAlign::Left, VAlign::Bottom};
        // The middle width is far larger than the 300 of the row, so the last item would land far
        // off if the inactive one were counted.
        for (float w : {50.0f, 999.0f, 80.0f}) {
            Object& item = s.CreateObject("Item", &row);
            items.push_back(&item.AddComponent<RectTransform>());
            items.back()->sizeDelta = {w, 40};
        }
        items[1]->object().SetActive(false);
    });
    engine.LoadSceneNow(0);
    UiSystem ui(engine);
    // The call is made for its layout pass, which positions the children; the returned nodes are
    // not needed.
    ui.Collect();
    // Starts at the left padding of 5; bottom alignment gives 100 - 40 = 60.
    ExpectRect(items[0]->WorldRect(), {5, 60, 50, 40});
    // Follows the first item directly: 5 + 50 + 10 spacing = 65.
    ExpectRect(items[2]->WorldRect(), {65, 60, 80, 40});
}
