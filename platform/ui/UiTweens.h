#pragma once
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

namespace eng {

class RectTransform;
class UiImage;
class UiText;
class UiSlider;

// Tweens of interface properties, targeted at the element's object (killed
// with it). Punches and scale-ins replace a running punch or scale-in of the
// same element, completing it first, so repeated taps never drift the scale.
Tween& TweenScale(RectTransform& rect, float to, float duration);
Tween& TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration);
Tween& TweenFill(UiImage& image, float to, float duration);
Tween& TweenColor(UiImage& image, Color to, float duration);
Tween& TweenColor(UiText& text, Color to, float duration);
// Smooth drain or refill of a bar; listeners hear every step.
Tween& TweenValue(UiSlider& slider, float to, float duration);
Tween& PunchScale(RectTransform& rect, float amount, float duration, int vibrato = 6, float elasticity = 1.0f);
// From nothing to full size with a little overshoot (panels opening).
Tween& ScaleIn(RectTransform& rect, float duration = 0.3f);

}  // namespace eng
