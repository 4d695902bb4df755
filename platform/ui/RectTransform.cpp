/*
 * Computes on-screen rectangles and scales from anchors, pivots and offsets. LayoutOf() walks up
 * from an object to its nearest canvas, then runs Place() downward, feeding each result to the
 * next; nothing is cached, so WorldRect() and WorldScale() repeat the walk on every call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UiCanvas.h"

namespace eng {

// Margins 10, 20, 30, 40 in a 540 x 960 parent give sizeDelta -40, -60 and offset -10, -10: a 500
// x 900 rectangle at 10, 20.
void RectTransform::SetStretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::SetAnchored(Vec2 anchor, Vec2 size, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

UiLayout RectTransform::Place(const UiLayout& parent) const {
    const Rect& p = parent.rect;
    const float s = parent.scale;
    const Vec2 lo{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    const Vec2 hi{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    // Applied to the size but not to the offset, so the pivot point stays put while the element
    // scales.
    const float k = localScale * feedbackScale;
    const float w = std::max(0.0f, (hi.x - lo.x) + sizeDelta.x * s) * k;
    const float h = std::max(0.0f, (hi.y - lo.y) + sizeDelta.y * s) * k;
    const Vec2 at{Lerp(lo.x, hi.x, pivot.x) + anchoredPosition.x * s, Lerp(lo.y, hi.y, pivot.y) + anchoredPosition.y * s};
    return {{at.x - pivot.x * w, at.y - pivot.y * h, w, h}, s * k};
}

UiLayout RectTransform::LayoutOf(const Object& object) {
    // Chain from the object up to its canvas (or the root), then place down.
    std::vector<const Object*> chain;
    UiLayout layout{UiCanvas::kReferenceRect, 1};
    for (const Object* o = &object; o; o = o->parent()) {
        // Added before the canvas check, so a RectTransform on the canvas object itself is placed
        // too.
        chain.push_back(o);
        if (const auto* canvas = o->GetComponent<UiCanvas>()) {
            layout.rect = canvas->CanvasRect();
            break;
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const auto* rt = (*it)->GetComponent<RectTransform>()) layout = rt->Place(layout);
    return layout;
}

Rect RectTransform::WorldRect() const { return LayoutOf(object()).rect; }
float RectTransform::WorldScale() const { return LayoutOf(object()).scale; }

}  // namespace eng
