/*
 * Draws one mission slot from the copy of the mission it holds. Whoever changes that copy must
 * call UpdateChallengeInfo, which works out CanClaim and refreshes the texts, bar and buttons;
 * Update then animates the claim button while it is active.
 */
#include "meta/ChallengeItem.h"

#include <algorithm>
#include <cmath>

#include "foundation/Extension.h"
#include "meta/ChallengeRules.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {
const eng::Color kLockedLook = eng::Color::Rgb(0x2b3157);
const eng::Color kClaimableLook = eng::Color::Rgb(0x1f6b3a);
constexpr float kPulsePerSecond = 4.0f;
}  // namespace

float ChallengeItem::Fill(int progress, int target) {
    if (target <= 0) return 0;  // a damaged target never divides by zero
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

void ChallengeItem::UpdateChallengeInfo() {
    // An empty slot holds 0 of 0, which would pass the comparison, so HasMission keeps it from
    // being claimable.
    CanClaim = HasMission() && ProgressQuantity >= Quantity;
    const bool coins = ChallengeRules::CountsCoins(Type);
    const auto amount = [coins](int v) {
        return coins ? Extension::FormatFloatWithPrefix(v, true, true) : std::to_string(v);
    };
    if (descriptionText) descriptionText->text = MissionDescription;
    if (prizeText) prizeText->text = HasMission() ? Extension::FormatFloatWithPrefix(Prize, true, true) : "";
    if (fillBar) fillBar->fillAmount = Fill(ProgressQuantity, Quantity);
    // Progress past the target is cut for display: 12 of 9 shows as "9/9".
    if (progressText) progressText->text = amount(std::min(ProgressQuantity, Quantity)) + "/" + amount(Quantity);
    if (claimButton) claimButton->SetActive(CanClaim);
    if (skipButton) skipButton->SetActive(HasMission() && !CanClaim);
    if (background) background->color = CanClaim ? kClaimableLook : kLockedLook;
}

void ChallengeItem::Update() {
    if (!claimButton || !claimButton->activeSelf()) return;
    // Unscaled time keeps the pulse going when game time is slowed or paused. At 4 radians a
    // second one swing between 0.94 and 1.06 takes about 1.6 seconds.
    pulse_ += engine().time.unscaledDeltaTime * kPulsePerSecond;
    if (auto* rect = claimButton->GetComponent<eng::RectTransform>()) rect->localScale = 1.0f + 0.06f * std::sin(pulse_);
}
