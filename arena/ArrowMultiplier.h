#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace eng {
class Object;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

// The swinging-arrow multiplier of both modes' reward panels: an arrow
// sweeps four zones (x2..x5) back and forth; the claim stops it and, after a
// short beat, asks for a rewarded video; the mode pays the multiple of the
// zone under the arrow when the video was watched. A mode derives from it
// and says how a new zone shows and what a watched video pays.
class ArrowMultiplier : public eng::Component {
public:
    static constexpr const char* kPlacement = "LevelCompleteCash";
    static constexpr const char* kAmountTweenId = "MultiplierReward";
    static constexpr float kArrowEndAngle = -80;   // degrees about the pivot's z
    static constexpr float kArrowSpeed = 270;      // degrees per second of game time
    static constexpr float kVideoDelay = 1.0f;     // after the claim, game time
    static constexpr float kContinueDelay = 0.5f;  // after a watched video
    static constexpr float kFinalSeconds = 1.0f;   // final amount after the video

    eng::Object* arrowAnchor = nullptr;  // pivot; localEulerAngles.z selects the zone
    float arrowStartAngle = 80;          // where every swing starts and turns back to
    int scoreMultiplier = 1;             // the multiple under the arrow
    std::string endStatus;               // "win" or "lose"

    eng::UiButton* coinMultiplierButton = nullptr;
    eng::UiButton* noThanksButton = nullptr;
    eng::UiText* lcGetRewardTxt = nullptr;      // claim caption
    eng::UiText* lcGetRewardCashTxt = nullptr;  // the amount times the current multiple
    eng::UiText* FinalRewardCashTxt = nullptr;  // the final amount after a video
    eng::Object* lcRewardCashBtnImg = nullptr;
    eng::UiImage* startRotBtnImg = nullptr;     // the dial; ignores touches while a video runs

    // The multiple of the zone at angle `a` (degrees, -180..180); at or past
    // the swing's end the current one stays.
    static int ZoneMultiplier(float a, int current);
    // Any angle mapped to -180..180.
    static float SignedAngle(float degrees);

    void OnDestroy() override;
    // Every step of the swing: a new zone under the arrow becomes the multiple.
    void MultiplierArrowAnchorRot();
    void StopArrow();
    bool ArrowSwinging() const;
    // Both controls and the dial's touches.
    void SetButtonsInteractable(bool interactable);

protected:
    // Restarts the swing from the start angle: to the end and back, without end.
    void StartAnchorRotation();
    // The claim: false when no video can be shown. Otherwise locks the
    // controls, stops the arrow, plays the claim sound and shows the video
    // after kVideoDelay; a failed one gives the controls back (the arrow stays
    // where it stopped), a watched one calls OnVideoWatched.
    bool RequestVideo();
    // A new multiple under the arrow (the claim caption is already set).
    virtual void ShowMultiple(int multiple) = 0;
    virtual void OnVideoWatched() = 0;
    // A failed video: the controls come back, the arrow stays where it stopped.
    virtual void OnVideoFailed();

private:
    void ShowRewardedVideo();
    // Cleared on destruction, so a late advert callback finds no panel.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
