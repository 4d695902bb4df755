#include "platform/render/Painter.h"

namespace eng {

void Painter::FillRectGradient(Rect rect, Color top, Color bottom) {
    ColoredVertex tl{{rect.x, rect.y}, top};
    ColoredVertex tr{{rect.x + rect.w, rect.y}, top};
    ColoredVertex bl{{rect.x, rect.y + rect.h}, bottom};
    ColoredVertex br{{rect.x + rect.w, rect.y + rect.h}, bottom};
    const ColoredVertex quad[6] = {tl, tr, br, tl, br, bl};
    FillTriangles(quad);
}

}  // namespace eng
