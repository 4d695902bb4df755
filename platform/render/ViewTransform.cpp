/*
 * Finds the letterbox scale and offset; a size that is not positive gives the default transform.
 */
#include "platform/render/ViewTransform.h"

#include <algorithm>

namespace eng {

ViewTransform ViewTransform::Fit(Vec2 reference, Vec2 output) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || output.x <= 0.0f || output.y <= 0.0f) return {};
    ViewTransform t;
    // The smaller ratio fits both axes: 540x960 in 1080x2400 gives scale 2, offset (0, 240).
    t.scale = std::min(output.x / reference.x, output.y / reference.y);
    t.offset = {(output.x - reference.x * t.scale) * 0.5f, (output.y - reference.y * t.scale) * 0.5f};
    return t;
}

}  // namespace eng
