#pragma once
#include "platform/render/CameraPose.h"

namespace eng {

// Switches the live camera between virtual camera poses. A switch blends from
// wherever the camera is now to the new pose over `blendSeconds` (0 = cut).
// The rig follows the active pose each frame, so a pose that moves during or
// after the blend is tracked.
class CameraRig {
public:
    explicit CameraRig(const CameraPose& initial = {}) : from_(initial), to_(initial), current_(initial) {}

    void SwitchTo(const CameraPose& pose, float blendSeconds);
    // Change the active pose without starting a new blend (a moving camera).
    void UpdateTarget(const CameraPose& pose) { to_ = pose; }
    void Update(float deltaSeconds);

    const CameraPose& Current() const { return current_; }
    bool IsBlending() const { return elapsed_ < duration_; }

private:
    CameraPose from_;
    CameraPose to_;
    CameraPose current_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
};

}  // namespace eng
