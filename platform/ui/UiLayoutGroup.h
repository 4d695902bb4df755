#pragma once
#include "platform/core/Component.h"
#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace eng {

// Lines up the active children that have a RectTransform in a row or a
// column by their sizeDelta, with spacing and padding (unscaled pixels), the
// whole run aligned in the rectangle by childAlignment. It sets the
// children's anchors, pivot (centre) and anchoredPosition each layout pass.
class UiLayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Axis axis = Axis::Horizontal;
    float spacing = 8;
    Padding padding;
    TextAlign childAlignment{HAlign::Center, VAlign::Middle};

    // Positions the children inside `self`, this object's own layout.
    void Apply(const UiLayout& self) const;
};

}  // namespace eng
