#pragma once
#include "foundation/CustomSingleton.h"
#include "platform/render/CameraPose.h"
#include "platform/render/CameraRig.h"

// Switches the view between the board (mergeCam) and the fight (gameCam or
// oldGameCam) with a blend, as a rig of virtual cameras does.
class CameraManager : public CustomSingleton<CameraManager> {
public:
    static constexpr float kSkillBlendSeconds = 0.8f;
    static constexpr float kNonSkillBlendSeconds = 0.65f;

    eng::CameraPose gameCam;
    eng::CameraPose oldGameCam;
    eng::CameraPose mergeCam;

    void Awake() override;
    void LateUpdate() override;

    void EnableSkillGameCamera();
    void EnableGameCamera() { EnableSkillGameCamera(); }
    void EnableNonSkillGameCamera();
    void EnableMergeCamera(float blendSeconds);

    const eng::CameraPose& CurrentPose() const { return rig_.Current(); }
    bool IsBlending() const { return rig_.IsBlending(); }
    // The pose the renderer uses: the current instance's, or the board view.
    static eng::CameraPose ViewPose();

private:
    eng::CameraRig rig_;
};
