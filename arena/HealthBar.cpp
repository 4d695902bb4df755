#include "arena/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "foundation/CameraManager.h"
#include "platform/core/Object.h"

void HealthBar::UpdateHealthBar(float percentage) {
    if (!fillParent) return;
    fillParent->transform.localScale.x = std::clamp(percentage, 0.0f, 1.0f);
}

float HealthBar::fill() const { return fillParent ? fillParent->transform.localScale.x : 1.0f; }

void HealthBar::LateUpdate() {
    // Tilt about the world's x axis only, from the camera's height and depth
    // offset, so the bar never turns sideways with its fighter.
    const eng::Vec3 cam = CameraManager::ViewPose().position;
    const eng::Vec3 at = object().transform.position();
    const float tilt = std::atan2(cam.y - at.y, at.z - cam.z) / eng::kDeg2Rad;
    object().transform.localEulerAngles = {tilt, 0, 0};
}
