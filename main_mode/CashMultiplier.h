#pragma once
#include <optional>

#include "arena/ArrowMultiplier.h"
#include "platform/core/Math.h"

class LevelEndPayout;

// The level-end multiplier: an arrow swinging over four zones (x2..x5) picks
// the multiple a rewarded video applies to the level's coins. Lives on the
// panel's arrow view; showing the view starts the swing.
class CashMultiplier : public ArrowMultiplier {
public:
    static constexpr const char* kDeclineText = "NO THANKS";
    static constexpr const char* kContinueText = "CONTINUE";  // the only way on after a win with no coins
    static constexpr const char* kRetryText = "TRY AGAIN";    // and after a loss

    int endOfLevelScoreMultiplier = 1;
    float score = 80;       // coins the multiple applies to, bonus included once shown
    float totalCash = 1000; // the level reward at the claim, before the multiple

    eng::UiText* lcMultipleTxt = nullptr;       // "x3" on the claim button
    eng::Object* coinParent = nullptr;
    eng::Object* adIcon = nullptr;
    LevelEndPayout* levelEndScript = nullptr;  // the panel it sits on

    // The coins the multiple applies to, before the completion bonus; the
    // bonus is applied once, the next time the multiplier is shown.
    void SetScore(float coins);
    void OnEnable() override;

    // False when the level's coins are 0: nothing for a video to multiply.
    bool HasSomethingToMultiply() const;
    // Restarts the swing from the start angle.
    void ShowCashMultiplier();

    void GetLvlCompleteRewardCash();
    void NoThanksClicked();
    void DelayInNext();

protected:
    void ShowMultiple(int multiple) override;
    void OnVideoWatched() override;

private:
    void ApplyScoreBonusOnce();
    void ShowOnlyTheWayOn(bool alone);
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
};
