/*
 * Wraps single properties of interface elements as tweens run by the engine's TweenManager. Each
 * helper passes a getter and a setter that hold a raw pointer to the element, and names its object
 * as target; that link ends the tween with the object. Callers get the Tween back to adjust it
 * further.
 */
#include "platform/ui/UiTweens.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace eng {
namespace {
TweenManager& Tweens(const Component& c) { return c.engine().tweens; }
}  // namespace

Tween& TweenScale(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return Tweens(rect)
        .To([r] { return r->localScale; }, [r](float v) { r->localScale = v; }, to, duration)
        .SetTarget(&rect.object());
}

Tween& TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens(rect)
        .To([r] { return r->anchoredPosition; }, [r](Vec2 v) { r->anchoredPosition = v; }, to, duration)
        .SetTarget(&rect.object());
}

// The clamp keeps fillAmount in 0..1 even when an ease overshoots.
Tween& TweenFill(UiImage& image, float to, float duration) {
    UiImage* i = &image;
    return Tweens(image)
        .To([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = Clamp01(v); }, to, duration)
        .SetTarget(&image.object());
}

Tween& TweenColor(UiImage& image, Color to, float duration) {
    UiImage* i = &image;
    return Tweens(image)
        .To([i] { return i->color; }, [i](Color c) { i->color = c; }, to, duration)
        .SetTarget(&image.object());
}

// UiText::Draw multiplies color.a into the runs and the outline, so the alpha set here affects the
// whole label.
Tween& TweenColor(UiText& text, Color to, float duration) {
    UiText* t = &text;
    return Tweens(text)
        .To([t] { return t->color; }, [t](Color c) { t->color = c; }, to, duration)
        .SetTarget(&text.object());
}

// Steps pass through SetValue, so they are clamped, and with wholeNumbers 2.9 and 2.6 both store 3
// and notify at most once.
Tween& TweenValue(UiSlider& slider, float to, float duration) {
    UiSlider* s = &slider;
    return Tweens(slider)
        .To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to, duration)
        .SetTarget(&slider.object());
}

Tween& PunchScale(RectTransform& rect, float amount, float duration, int vibrato, float elasticity) {
    RectTransform* r = &rect;
    // The address of localScale is the channel key shared with ScaleIn. Finishing the old tween
    // first means the punch starts from a settled scale, not one caught mid-swing.
    Tweens(rect).KillChannel(&rect.localScale, true);
    return Tweens(rect)
        .Punch([r] { return r->localScale; }, [r](float v) { r->localScale = v; }, amount, duration, vibrato,
               elasticity)
        .SetTarget(&rect.object())
        .SetChannel(&rect.localScale);
}

Tween& ScaleIn(RectTransform& rect, float duration) {
    Tweens(rect).KillChannel(&rect.localScale, true);
    // Must follow the kill, since completing the old tween writes its end value to localScale.
    rect.localScale = 0;
    return TweenScale(rect, 1, duration).SetEase(Ease::OutBack).SetChannel(&rect.localScale);
}

}  // namespace eng
