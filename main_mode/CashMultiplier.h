#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Object;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng
class LevelEndPayout;

// The level-end multiplier: an arrow swinging over four zones (x2..x5) picks
// the multiple a rewarded video applies to the level's coins. Lives on the
// panel's arrow view; showing the view starts the swing.
class CashMultiplier : public eng::Component {
public:
    static constexpr const char* kPlacement = "LevelCompleteCash";
    static constexpr const char* kAmountTweenId = "MultiplierReward";
    static constexpr float kArrowEndAngle = -80;     // degrees about the pivot's z
    static constexpr float kArrowSpeed = 270;        // degrees per second of game time
    static constexpr float kVideoDelay = 1.0f;       // after the claim, game time
    static constexpr float kContinueDelay = 0.5f;    // after a watched video
    static constexpr float kFinalSeconds = 1.0f;     // final amount after the video
    static constexpr const char* kDeclineText = "NO THANKS";
    static constexpr const char* kContinueText = "CONTINUE";  // the only way on after a win with no coins
    static constexpr const char* kRetryText = "TRY AGAIN";    // and after a loss

    eng::Object* arrowAnchor = nullptr;  // pivot; localEulerAngles.z selects the zone
    float arrowStartAngle = 80;          // where every swing starts and turns back to
    int endOfLevelScoreMultiplier = 1;
    int scoreMultiplier = 1;
    float score = 80;       // coins the multiple applies to, bonus included once shown
    float totalCash = 1000; // the level reward at the claim, before the multiple
    std::string endStatus;  // "win" or "lose"

    eng::UiButton* coinMultiplierButton = nullptr;
    eng::UiButton* noThanksButton = nullptr;
    eng::UiText* lcGetRewardTxt = nullptr;      // claim caption
    eng::UiText* lcGetRewardCashTxt = nullptr;  // score x current multiple
    eng::UiText* lcMultipleTxt = nullptr;       // "x3" on the claim button
    eng::UiText* FinalRewardCashTxt = nullptr;  // the final amount after a video
    eng::Object* lcRewardCashBtnImg = nullptr;
    eng::UiImage* startRotBtnImg = nullptr;     // the dial; ignores touches while a video runs
    eng::Object* coinParent = nullptr;
    eng::Object* adIcon = nullptr;
    LevelEndPayout* levelEndScript = nullptr;  // the panel it sits on

    // The multiple of the zone at angle `a` (degrees, -180..180); at or past
    // the swing's end the current one stays.
    static int ZoneMultiplier(float a, int current);
    // Any angle mapped to -180..180.
    static float SignedAngle(float degrees);

    // The coins the multiple applies to, before the completion bonus; the
    // bonus is applied once, the next time the multiplier is shown.
    void SetScore(float coins);
    void OnEnable() override;
    void OnDestroy() override;

    // False when the level's coins are 0: nothing for a video to multiply.
    bool HasSomethingToMultiply() const;
    // Restarts the swing from the start angle.
    void ShowCashMultiplier();
    // Every step of the swing.
    void MultiplierArrowAnchorRot();
    void StopArrow();
    bool ArrowSwinging() const;

    void GetLvlCompleteRewardCash();
    void NoThanksClicked();
    void DelayInNext();

    // Both controls and the dial's touches.
    void SetButtonsInteractable(bool interactable);

private:
    void ApplyScoreBonusOnce();
    void ShowOnlyTheWayOn(bool alone);
    void ShowRewardedVideo();
    void LvlCompleteRewardCashCallback(bool success);
    void OnVideoWatched();
    float LevelCoins() const;
    void SetLevelCoins(float coins);

    bool bonusApplied_ = false;
    struct DeclineLook {
        eng::Vec2 place, size;
        eng::Color color;
    };
    std::optional<DeclineLook> declineLook_;  // as built, before it stood alone
    static constexpr eng::Vec2 kAlonePlace{0, 210};  // where the claim button stands
    static constexpr eng::Vec2 kAloneSize{340, 96};
    static constexpr float kZonePunch = 0.18f;       // the multiple's badge pops on a new zone
    bool continued_ = false;
    // Cleared on destruction, so a late advert callback finds no panel.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
