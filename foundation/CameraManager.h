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
    // Moves the live game camera's pose without a new blend (a camera that
    // follows the fight); a blend under way goes on towards the new pose.
    void FollowGameCamera(const eng::CameraPose& pose);
    // Shakes the view by up to `amplitude` world units, fading out over
    // `seconds` of real time (a pause does not stop it).
    void Shake(float amplitude, float seconds);
    bool IsShaking() const { return shakeLeft_ > 0; }

    const eng::CameraPose& CurrentPose() const { return rig_.Current(); }
    bool IsBlending() const { return rig_.IsBlending(); }
    // The pose the renderer uses: the current instance's, or the board view.
    static eng::CameraPose ViewPose();

private:
    eng::CameraRig rig_;
    eng::Vec3 shakeOffset_{};
    float shakeAmplitude_ = 0, shakeSeconds_ = 0, shakeLeft_ = 0;
};
