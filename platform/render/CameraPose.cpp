/*
 * Blends position, target and field of view with one shared eased weight.
 */
#include "platform/render/CameraPose.h"

namespace eng {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float t) {
    t = Clamp01(t);
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    // For example, t = 0.25 eases to 0.0625 * 2.5 = 0.15625.
    float eased = t * t * (3.0f - 2.0f * t);
    return {Vec3::Lerp(a.position, b.position, eased), Vec3::Lerp(a.target, b.target, eased),
            Lerp(a.fovDegrees, b.fovDegrees, eased)};
}

}  // namespace eng
