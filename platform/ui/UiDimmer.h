#pragma once
#include "platform/ui/UiElement.h"

namespace eng {

// A translucent cover behind a modal panel: it darkens its rectangle (the
// whole parent when the object has no RectTransform) and takes every press
// inside it, so nothing below reacts.
class UiDimmer : public UiElement {
public:
    UiDimmer() : UiElement(true) {}
    explicit UiDimmer(Color tint) : UiElement(true), color(tint) {}

    Color color{8, 6, 20, 160};

    bool IsRaycastTarget() const override { return true; }
    void Draw(Painter& painter, const UiLayout& layout) override;
};

}  // namespace eng
