/*
 * Keeps a bar's number in its range, tells listeners when it changes, and paints it. Both setters
 * and the pointer path store through Sanitize. Draw turns the stored value back into a share of
 * the bar's width with normalizedValue.
 */
#include "platform/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"

namespace eng {

float UiSlider::Sanitize(float v) const {
    // Clamping cannot repair a NaN, so NaN and the infinities become minValue first.
    if (!std::isfinite(v)) v = minValue;
    // The ends are put in order because minValue may exceed maxValue: a range of 10 to 0 clamps
    // between 0 and 10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void UiSlider::SetValueWithoutNotify(float v) { value_ = Sanitize(v); }

void UiSlider::SetValue(float v) {
    const float before = value_;
    value_ = Sanitize(v);
    if (value_ == before) return;
    // The loop runs over a copy, so a listener may add or remove listeners without invalidating
    // it.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener(value_);
}

float UiSlider::normalizedValue() const {
    const float span = maxValue - minValue;
    // An empty range gives 0 instead of a division by zero. A reversed one still works: 7 in 10..0
    // gives -3 / -10 = 0.3.
    return span == 0 ? 0 : Clamp01((value_ - minValue) / span);
}

void UiSlider::SetFromPointer(Vec2 position, const Rect& rect) {
    if (rect.w <= 0) return;
    // Only x counts: in a rect at x 100 and 200 wide, a pointer at 150 gives 0.25, and one outside
    // gives the nearer end.
    SetValue(Lerp(minValue, maxValue, Clamp01((position.x - rect.x) / rect.w)));
}

void UiSlider::Draw(Painter& painter, const UiLayout& layout) {
    const Rect& r = layout.rect;
    if (r.w <= 0 || r.h <= 0) return;
    const float radius = r.h / 2;
    painter.FillRoundedRect(r, radius, backgroundColor);
    const float t = normalizedValue();
    if (t > 0) {
        // The full bar clipped to the filled part keeps the round ends.
        const float inset = std::min(r.h * 0.12f, 3 * layout.scale);
        const Rect inner{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
        painter.PushClip({inner.x, inner.y, inner.w * t, inner.h});
        painter.FillRoundedRect(inner, inner.h / 2, fillColor);
        painter.FillRoundedRect({inner.x + inner.h * 0.25f, inner.y + inner.h * 0.12f, inner.w - inner.h * 0.5f,
                                 inner.h * 0.3f},
                                inner.h * 0.15f, Color{255, 255, 255, 70});
        painter.PopClip();
    }
    if (outlineWidth > 0) painter.StrokeRoundedRect(r, radius, outlineWidth * layout.scale, outlineColor);
    if (interactable) {
        const Vec2 knob{r.x + r.w * t, r.y + r.h / 2};
        painter.FillCircle(knob, r.h * 0.8f, Color::Rgb(0xFFFFFF));
        painter.StrokeCircle(knob, r.h * 0.8f, outlineWidth * layout.scale, outlineColor);
    }
}

}  // namespace eng
