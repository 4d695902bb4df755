#include "foundation/CameraManager.h"

#include "content/BoardLayout.h"
#include "platform/core/Engine.h"

void CameraManager::Awake() { rig_ = eng::CameraRig(mergeCam); }

// Blends run on game time, so a blend stands still while an advert covers
// the game and resumes where it was.
void CameraManager::LateUpdate() { rig_.Update(engine().time.deltaTime); }

void CameraManager::EnableSkillGameCamera() { rig_.SwitchTo(gameCam, kSkillBlendSeconds); }
void CameraManager::EnableNonSkillGameCamera() { rig_.SwitchTo(oldGameCam, kNonSkillBlendSeconds); }
void CameraManager::EnableMergeCamera(float blendSeconds) { rig_.SwitchTo(mergeCam, blendSeconds); }

eng::CameraPose CameraManager::ViewPose() {
    if (CameraManager* cm = instance()) return cm->CurrentPose();
    return BoardLayout::Shipped().mergeCam;
}
