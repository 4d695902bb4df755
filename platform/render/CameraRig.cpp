/*
 * Eases from a start pose frozen at the switch towards a target that may move, so switching
 * mid-blend continues without a jump.
 */
#include "platform/render/CameraRig.h"

namespace eng {

void CameraRig::SwitchTo(const CameraPose& pose, float blendSeconds) {
    from_ = current_;
    to_ = pose;
    elapsed_ = 0.0f;
    duration_ = blendSeconds > 0.0f ? blendSeconds : 0.0f;
    if (duration_ == 0.0f) current_ = to_;
}

void CameraRig::Update(float deltaSeconds) {
    if (deltaSeconds > 0.0f) elapsed_ += deltaSeconds;
    // Catches zero duration before the division below.
    if (elapsed_ >= duration_) {
        current_ = to_;
        return;
    }
    current_ = CameraPose::Blend(from_, to_, elapsed_ / duration_);
}

}  // namespace eng
