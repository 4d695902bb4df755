/*
 * Runs click listeners, skipping empty ones, and shows the pressed state through the
 * RectTransform's feedbackScale, which returns to 1 on release.
 */
#include "platform/ui/UiButton.h"

#include "platform/core/Object.h"

namespace eng {

void UiButton::Click() {
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void UiButton::SetPressed(bool pressed) {
    pressed_ = pressed;
    if (auto* rt = object().GetComponent<RectTransform>()) rt->feedbackScale = pressed ? pressScale : 1.0f;
}

}  // namespace eng
