/*
 * Lines up an object's active children that have a RectTransform along one axis, rewriting their
 * anchors, pivot and position but leaving sizeDelta alone. Apply() first sums the run of sizes and
 * gaps, then aligns that run in the padded area and steps a cursor through it.
 */
#include "platform/ui/UiLayoutGroup.h"

#include <vector>

#include "platform/core/Object.h"

namespace eng {
namespace {
float Fraction(HAlign a) { return a == HAlign::Left ? 0.0f : (a == HAlign::Center ? 0.5f : 1.0f); }
float Fraction(VAlign a) { return a == VAlign::Top ? 0.0f : (a == VAlign::Middle ? 0.5f : 1.0f); }
}  // namespace

void UiLayoutGroup::Apply(const UiLayout& self) const {
    if (self.scale <= 0) return;
    std::vector<RectTransform*> items;
    for (Object* child : object().children())
        if (child->activeSelf() && !child->destroyed())
            if (auto* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
    // Needed before the gap count below, where the unsigned size() - 1 would wrap.
    if (items.empty()) return;
    // Work in this object's unscaled pixels: the children's offsets are
    // scaled by the tree when placed.
    const float w = self.rect.w / self.scale - padding.left - padding.right;
    const float h = self.rect.h / self.scale - padding.top - padding.bottom;
    const bool row = axis == Axis::Horizontal;
    float run = spacing * static_cast<float>(items.size() - 1);
    for (const RectTransform* rt : items) run += row ? rt->sizeDelta.x : rt->sizeDelta.y;
    const float ax = Fraction(childAlignment.h), ay = Fraction(childAlignment.v);
    // Width 300, two items of 100 and spacing 20 make a run of 220; centred without padding, it
    // starts at 40 and the item centres land at 90 and 210.
    float cursor = row ? padding.left + (w - run) * ax : padding.top + (h - run) * ay;
    for (RectTransform* rt : items) {
        const Vec2 size = rt->sizeDelta;
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0.5f, 0.5f};
        if (row)
            rt->anchoredPosition = {cursor + size.x / 2, padding.top + (h - size.y) * ay + size.y / 2};
        else
            rt->anchoredPosition = {padding.left + (w - size.x) * ax + size.x / 2, cursor + size.y / 2};
        cursor += (row ? size.x : size.y) + spacing;
    }
}

}  // namespace eng
