#include "main_mode/CashMultiplier.h"

#include "foundation/Extension.h"
#include "arena/AmountCounter.h"
#include "main_mode/LevelEndPayout.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

void SetText(eng::UiText* text, const std::string& value) {
    if (text) text->text = value;
}
std::string MultipleText(int m) { return "x" + std::to_string(m); }
}  // namespace

void CashMultiplier::SetScore(float coins) {
    score = coins;
    bonusApplied_ = false;
}

void CashMultiplier::OnEnable() { ShowCashMultiplier(); }

void CashMultiplier::ApplyScoreBonusOnce() {
    // Showing the multiplier again (a restart of the swing) must not compound
    // the bonus: it belongs to the score once.
    if (bonusApplied_) return;
    bonusApplied_ = true;
    score *= static_cast<float>(endOfLevelScoreMultiplier);
}

bool CashMultiplier::HasSomethingToMultiply() const { return score > 0; }

void CashMultiplier::ShowOnlyTheWayOn(bool alone) {
    // With no coins to multiply, a video offer would sell nothing: the dial
    // and the claim go, and the decline becomes the plain way on.
    if (startRotBtnImg) startRotBtnImg->object().SetActive(!alone);
    if (coinMultiplierButton) coinMultiplierButton->object().SetActive(!alone);
    if (!noThanksButton) return;
    if (eng::UiText* label = noThanksButton->object().GetComponentInChildren<eng::UiText>())
        label->text = !alone ? kDeclineText : (endStatus == "win" ? kContinueText : kRetryText);
    auto* rect = noThanksButton->object().GetComponent<eng::RectTransform>();
    auto* face = noThanksButton->object().GetComponent<eng::UiImage>();
    if (!rect || !face) return;
    if (!declineLook_) declineLook_ = DeclineLook{rect->anchoredPosition, rect->sizeDelta, face->color};
    // Alone, it takes the claim's place and look: the one button to press.
    rect->anchoredPosition = alone ? kAlonePlace : declineLook_->place;
    rect->sizeDelta = alone ? kAloneSize : declineLook_->size;
    face->color = alone ? eng::UiStyle::kGreen : declineLook_->color;
}

void CashMultiplier::ShowCashMultiplier() {
    endStatus = levelEndScript && levelEndScript->Won() ? "win" : "lose";
    ApplyScoreBonusOnce();
    ShowOnlyTheWayOn(!HasSomethingToMultiply());
    SetText(lcGetRewardCashTxt, AmountCounter::Coins(score * static_cast<float>(scoreMultiplier)));
    if (HasSomethingToMultiply()) StartAnchorRotation();
}

void CashMultiplier::ShowMultiple(int now) {
    SetText(lcMultipleTxt, MultipleText(now));
    // The amount of the zone under the arrow, at once: a count between zones
    // would be caught half way whenever the player looks (or taps).
    SetText(lcGetRewardCashTxt, AmountCounter::Coins(score * static_cast<float>(now)));
    if (lcRewardCashBtnImg)
        if (auto* rect = lcRewardCashBtnImg->GetComponent<eng::RectTransform>()) eng::PunchScale(*rect, kZonePunch, 0.2f);
}

void CashMultiplier::GetLvlCompleteRewardCash() {
    if (levelEndScript) levelEndScript->FinishCountUp();
    if (auto* reporter = SpinnerMergeEventManager::instance()) {
        reporter->CoinMultiplierRVClicked(scoreMultiplier, endStatus);
        reporter->CoinMultiplierRVRequested();
    }
    RequestVideo();
}

void CashMultiplier::OnVideoWatched() {
    ChallengeProgress::Report(ChallengeType::Watch, 1);
    ChallengeProgress::Report(ChallengeType::UseMultiplier, 1);
    const int m = scoreMultiplier;
    const float multiple = static_cast<float>(m);
    totalCash = LevelCoins();
    engine().tweens.Kill(kAmountTweenId);
    eng::UiText* finalText = FinalRewardCashTxt;
    AmountCounter::Count(engine(), score * multiple, totalCash * multiple, kFinalSeconds,
                         [finalText](float v) { SetText(finalText, AmountCounter::Coins(v)); })
        .SetId(kAmountTweenId)
        .SetTarget(&object());
    SetLevelCoins(totalCash * multiple);
    auto* reporter = SpinnerMergeEventManager::instance();
    if (reporter) reporter->CoinMultiplierCoinEarned(m, Extension::FloatToIntWithOverflowHandling(LevelCoins()));
    Invoke("DelayInNext", kContinueDelay, [this] { DelayInNext(); });
    if (reporter) {
        reporter->CoinMultiplierRVEarned(m, endStatus);
        reporter->CoinMultiplierRVSucceed();
    }
    // A won level's gems are multiplied too (the loss panel pays none).
    if (levelEndScript) levelEndScript->GemGain(levelEndScript->LevelGems() * (m - 1));
}

void CashMultiplier::NoThanksClicked() {
    if (levelEndScript) levelEndScript->FinishCountUp();
    SetButtonsInteractable(false);
    if (auto* reporter = SpinnerMergeEventManager::instance()) reporter->NoThanksClicked(endStatus);
}

void CashMultiplier::DelayInNext() {
    if (continued_) return;  // one way out of the level
    continued_ = true;
    if (levelEndScript) levelEndScript->LeaveLevel(endStatus == "win");
}

float CashMultiplier::LevelCoins() const { return levelEndScript ? levelEndScript->CurrentLvlCoinCount() : 0; }

void CashMultiplier::SetLevelCoins(float coins) {
    if (levelEndScript) levelEndScript->SetCurrentLvlCoinCount(coins);
}
