#include "foundation/CameraManager.h"

#include "content/BoardLayout.h"
#include "platform/core/Engine.h"

#include <algorithm>

void CameraManager::Awake() { rig_ = eng::CameraRig(mergeCam); }

// Blends run on game time, so a blend stands still while an advert covers
// the game and resumes where it was.
void CameraManager::LateUpdate() {
    rig_.Update(engine().time.deltaTime);
    shakeOffset_ = {};
    if (shakeLeft_ <= 0) return;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - engine().time.unscaledDeltaTime);
    // Cosmetic draws: a shake never moves the game's random sequence.
    const float reach = shakeAmplitude_ * shakeLeft_ / shakeSeconds_;
    eng::Random& r = engine().cosmetic;
    shakeOffset_ = {r.Range(-reach, reach), 0, r.Range(-reach, reach) * 0.6f};
}

void CameraManager::FollowGameCamera(const eng::CameraPose& pose) {
    gameCam = pose;
    rig_.UpdateTarget(pose);
}

void CameraManager::Shake(float amplitude, float seconds) {
    if (amplitude <= 0 || seconds <= 0) return;
    shakeAmplitude_ = amplitude;
    shakeSeconds_ = shakeLeft_ = seconds;
}

void CameraManager::EnableSkillGameCamera() { rig_.SwitchTo(gameCam, kSkillBlendSeconds); }
void CameraManager::EnableNonSkillGameCamera() { rig_.SwitchTo(oldGameCam, kNonSkillBlendSeconds); }
void CameraManager::EnableMergeCamera(float blendSeconds) { rig_.SwitchTo(mergeCam, blendSeconds); }

eng::CameraPose CameraManager::ViewPose() {
    if (CameraManager* cm = instance()) {
        eng::CameraPose pose = cm->CurrentPose();
        pose.position += cm->shakeOffset_;
        pose.target += cm->shakeOffset_;
        return pose;
    }
    return BoardLayout::Shipped().mergeCam;
}
