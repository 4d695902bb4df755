/*
 * Swings the arrow with a looping tween, reads the zone back from the pivot's angle at each step,
 * and tells the derived panel when the multiple changes. A claim runs from RequestVideo through a
 * delayed call to ShowRewardedVideo, whose callback ends in OnVideoWatched or OnVideoFailed.
 */
#include "arena/ArrowMultiplier.h"

#include <cmath>

#include "foundation/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "services/VandrelSDK.h"

namespace {
constexpr const char* kArrowTweenId = "ArrowRotation";
}

// Tested from the top down, and a bound belongs to the zone below it: 33 gives 2, 32 gives 3. At
// -80, where the swing turns, no test passes and the multiple already held stays.
int ArrowMultiplier::ZoneMultiplier(float a, int current) {
    if (a > 32) return 2;
    if (a > -14) return 3;
    if (a > -57) return 4;
    if (a > -80) return 5;
    return current;  // at or past the end of the swing
}

// The remainder keeps its sign and lies within one turn, so a single correction is enough: 280
// becomes -80, and -180 becomes 180.
float ArrowMultiplier::SignedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

void ArrowMultiplier::OnDestroy() { *alive_ = false; }

void ArrowMultiplier::StartAnchorRotation() {
    if (!arrowAnchor) return;
    StopArrow();
    eng::Transform* pivot = &arrowAnchor->transform;
    pivot->localEulerAngles.z = arrowStartAngle;
    // One way from 80 to -80 is 160 degrees, about 0.59 seconds. The easing makes kArrowSpeed an
    // average, not a steady speed.
    const float seconds = std::fabs(arrowStartAngle - kArrowEndAngle) / kArrowSpeed;
    engine()
        .tweens
        .To([pivot] { return pivot->localEulerAngles.z; }, [pivot](float z) { pivot->localEulerAngles.z = z; },
            kArrowEndAngle, seconds)
        .SetEase(eng::Ease::InSine)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetId(kArrowTweenId)
        .SetTarget(arrowAnchor)
        .OnUpdate([this] { MultiplierArrowAnchorRot(); });
    // Sets the multiple for the start angle at once, without waiting for the first tween step.
    MultiplierArrowAnchorRot();
}

void ArrowMultiplier::MultiplierArrowAnchorRot() {
    if (!arrowAnchor) return;
    const int now = ZoneMultiplier(SignedAngle(arrowAnchor->transform.localEulerAngles.z), scoreMultiplier);
    if (now == scoreMultiplier) return;
    engine().tweens.Kill(kAmountTweenId);
    if (lcGetRewardTxt) lcGetRewardTxt->text = "CLAIM";
    // scoreMultiplier still holds the old multiple during this call, so an override must use its
    // argument.
    ShowMultiple(now);
    scoreMultiplier = now;
}

void ArrowMultiplier::StopArrow() {
    if (arrowAnchor) engine().tweens.KillTarget(arrowAnchor);
}

bool ArrowMultiplier::ArrowSwinging() const { return arrowAnchor && engine().tweens.IsTweeningTarget(arrowAnchor); }

void ArrowMultiplier::SetButtonsInteractable(bool interactable) {
    if (coinMultiplierButton) coinMultiplierButton->interactable = interactable;
    if (noThanksButton) noThanksButton->interactable = interactable;
    if (startRotBtnImg) startRotBtnImg->raycastTarget = interactable;
}

bool ArrowMultiplier::RequestVideo() {
    if (!VandrelSDK::Monetization::IsRewardedVideoAvailable()) return false;
    SetButtonsInteractable(false);
    StopArrow();
    if (auto* sounds = SoundManager::instance()) sounds->CashMultiplierSound();
    Invoke("ShowRewardedVideo", kVideoDelay, [this] { ShowRewardedVideo(); });
    return true;
}

void ArrowMultiplier::ShowRewardedVideo() {
    // The callback shares ownership of the flag, so it can be read after the component has gone.
    std::shared_ptr<bool> alive = alive_;
    VandrelSDK::Monetization::ShowRewardedVideo(kPlacement, [this, alive](bool success) {
        if (!*alive) return;
        if (success) OnVideoWatched();
        else OnVideoFailed();
    });
}

void ArrowMultiplier::OnVideoFailed() { SetButtonsInteractable(true); }
