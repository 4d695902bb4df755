/*
 * Shows a skill's charge as the share still missing, where 1 is empty and 0 is full. The real
 * value is skillLockPercentage, and LateUpdate moves shownFill towards it frame by frame, while
 * the setup methods and CastIt set both at once so that nothing slides. A click only hands the
 * card to onCast; the charge is spent when CastIt is called.
 */
#include "main_mode/SkillCard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {
void Show(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void SkillCard::SetupLocked(int unlockLevelNumber) {
    cardType = CardType::locked;
    skillLockPercentage = shownFill = 1;
    chargingFully_ = false;
    Show(lockedGroup, true);
    Show(unlockedGroup, false);
    if (lockedText) lockedText->text = "Reach Lvl " + std::to_string(unlockLevelNumber);
    ShowFill();
}

void SkillCard::SetupUnlocked(SkillTypes type, float missing) {
    cardType = CardType::unLocked;
    skillType = type;
    skillLockPercentage = shownFill = std::clamp(missing, 0.0f, 1.0f);
    chargingFully_ = false;
    Show(lockedGroup, false);
    Show(unlockedGroup, true);
    ShowFill();
}

void SkillCard::ClickOnItem() {
    if (!skillCardButon || !skillCardButon->interactable || !Ready()) return;
    if (onCast) onCast(*this);
}

void SkillCard::CastIt() {
    skillLockPercentage = shownFill = 1;
    chargingFully_ = false;
    ShowFill();
}

void SkillCard::LateUpdate() {
    if (cardType == CardType::locked) return;
    // This charge uses unscaled time, so it goes on while game time is slowed or stopped. The real
    // value drops to 0 only when the shown fill gets there.
    if (chargingFully_) {
        shownFill -= kTutorialChargePerSecond * engine().time.unscaledDeltaTime;
        if (shownFill <= 0) {
            shownFill = 0;
            skillLockPercentage = 0;
            chargingFully_ = false;
        }
    } else {
        const float step = kFillPerSecond * engine().time.deltaTime;
        const float gap = skillLockPercentage - shownFill;
        // Lands exactly on the charge once closer than one frame's step, so
        // a full card reads exactly 0.
        shownFill = std::abs(gap) < step ? skillLockPercentage : shownFill + (gap > 0 ? step : -step);
    }
    ShowFill();
}

void SkillCard::ShowFill() {
    if (fillImage) fillImage->fillAmount = shownFill;
    const bool ready = Ready();
    Show(highlight, ready);
    // The sine makes a ready card pulse between 0.94 and 1.06 of its size, about once a second. It
    // moves because LateUpdate calls this every frame for an unlocked card.
    if (ready && highlight)
        if (auto* rect = highlight->GetComponent<eng::RectTransform>())
            rect->localScale = 1.0f + 0.06f * std::sin(static_cast<float>(engine().time.unscaledTime) * 6.0f);
}
