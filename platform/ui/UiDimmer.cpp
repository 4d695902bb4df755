/*
 * Fills the layout rectangle with the tint, skipping a fully transparent one.
 */
#include "platform/ui/UiDimmer.h"

#include "platform/render/Painter.h"

namespace eng {

void UiDimmer::Draw(Painter& painter, const UiLayout& layout) {
    if (color.a > 0) painter.FillRect(layout.rect, color);
}

}  // namespace eng
