/*
 * Places the hand anew each frame from its clock and the current points.
 */
#include "meta/TutorialHand.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

void TutorialHand::LateUpdate() {
    auto* rect = object().GetComponent<eng::RectTransform>();
    if (!rect || !from) return;
    clock_ += engine().time.unscaledDeltaTime;
    const eng::Vec2 a = from();
    if (!to) {
        // The offset swings between 0 and 14 pixels in y.
        rect->anchoredPosition = a + eng::Vec2{0, kBobPixels * (0.5f + 0.5f * std::sin(clock_ * 6.0f))};
        return;
    }
    const float t = std::fmod(clock_, kDragSeconds) / kDragSeconds;
    // The move takes 1.12 of the 1.4 seconds, and the hand rests for the other 0.28.
    const float eased = t < 0.8f ? t / 0.8f : 1.0f;  // a short rest at the end
    rect->anchoredPosition = a + (to() - a) * (eased * eased * (3 - 2 * eased));
}
