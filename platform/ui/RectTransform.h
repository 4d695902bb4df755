#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Object;

// Where an element sits on screen: its rectangle in reference pixels and the
// product of the scale factors down the tree.
struct UiLayout {
    Rect rect;
    float scale = 1;
};

// Layout of an interface element inside its parent's rectangle, in the
// 540 x 960 reference resolution (origin top-left, y down). Anchors are
// fractions of the parent rectangle; the pivot is a fraction of the element's
// own rectangle; anchoredPosition is the pivot's offset from the anchor point
// (the anchors blended by the pivot) and sizeDelta is the size beyond the
// anchors' span, both in unscaled pixels. An object without a RectTransform
// fills its parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // Scales the element and its subtree around the pivot (scale-in and
    // punch tweens).
    float localScale = 1;
    // A second factor owned by button press feedback, so it never fights
    // tweens of localScale.
    float feedbackScale = 1;

    // Fills the parent, inset by the margins.
    void SetStretch(float left, float top, float right, float bottom);
    void SetStretch(float margin = 0) { SetStretch(margin, margin, margin, margin); }
    // Anchors and pivot on one point of the parent (e.g. {0.5, 1} bottom
    // centre), with a fixed size and an offset from that point.
    void SetAnchored(Vec2 anchor, Vec2 size, Vec2 offset = {});

    UiLayout Place(const UiLayout& parent) const;
    Rect WorldRect() const;
    float WorldScale() const;

    // The layout an object gets: its own RectTransform placed in its parent,
    // or the parent's layout; the root is its canvas rectangle (or the full
    // reference screen without a canvas).
    static UiLayout LayoutOf(const Object& object);
};

}  // namespace eng
