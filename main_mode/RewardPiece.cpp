/*
 * Switches on a reward's bonus badge with its text and starts its delayed scale-in; each method
 * does nothing if the text or object it works on is unset.
 */
#include "main_mode/RewardPiece.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

void RewardPiece::EnableMultiplier(int m) {
    if (!multiplierText) return;
    if (eng::Object* badge = multiplierText->object().parent()) badge->SetActive(true);
    multiplierText->text = "BONUS " + std::to_string(m) + "X";
}

void RewardPiece::PlayAppear() {
    if (!rewardParent) return;
    auto* rect = rewardParent->GetComponent<eng::RectTransform>();
    if (!rect) return;
    eng::ScaleIn(*rect, tweenAnimation.duration).SetDelay(tweenAnimation.delay);
}
