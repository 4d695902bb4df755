/*
 * Keeps the cover of one ability card in step with the stored ability. SetUpCard loads the saved
 * cover; charging, filling and casting set a new one through SetFillAmount, which also redraws it
 * and switches the glow, and then save it.
 */
#include "gauntlet/AbilityItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gauntlet/AbilityManager.h"
#include "gauntlet/CardText.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

int AbilityItem::GetCardLevel(AbilityTypes type) { return AbilityManager::Get().GetAbilityLevel(type); }

void AbilityItem::SetUpCard(const AbilityInfo& info, bool unlock, bool increment) {
    abilityType = info.type;
    if (locked) locked->SetActive(!unlock);
    if (unlocked) unlocked->SetActive(unlock);
    if (!unlock) {
        cardType = CardType::locked;
        if (lockedText) lockedText->text = info.lockedText;
        if (highlight) highlight->SetActive(false);
        return;
    }
    // Set before SetFillAmount, because the glow depends on IsReadyToCast, which reads cardType;
    // in the other order a ready card that was locked before would stay dark.
    cardType = CardType::unLocked;
    SetFillAmount(AbilityManager::Get().GetAbilityFillAmount(info.type));
    if (levelText) levelText->text = "Level " + std::to_string(GetCardLevel(info.type) + (increment ? 1 : 0));
    if (cardName) cardName->text = CardText::Upper(AbilityTypeName(info.type));
    if (cardIcon) cardIcon->color = info.icon.color;
    if (cardGlyph) cardGlyph->text = info.icon.glyph;
}

void AbilityItem::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
    if (fillImage) fillImage->fillAmount = fillAmount;
    if (highlight) highlight->SetActive(IsReadyToCast());
}

void AbilityItem::ChargeUp(float amount) {
    if (cardType == CardType::locked) return;
    // Twice the amount comes off. With 0.15 per hit a full cover goes 1, 0.7, 0.4, 0.1 and then
    // stops at exactly 0, which the equality tests for readiness rely on.
    SetFillAmount(std::max(fillAmount - 2 * amount, 0.0f));
    SaveAbilityCoolDown();
}

void AbilityItem::ChargeFully() {
    SetFillAmount(0);
    SaveAbilityCoolDown();
}

void AbilityItem::CastIt() {
    SetFillAmount(1);
    SaveAbilityCoolDown();
}

void AbilityItem::SaveAbilityCoolDown() { AbilityManager::Get().SaveFillAmount(abilityType, fillAmount); }

void AbilityItem::ClickOnItem() {
    if (button && !button->interactable) return;
    if (cardType != CardType::unLocked || fillAmount != 0) return;
    if (castHook_) castHook_(*this);
}

void AbilityItem::Update() {
    // A ready card breathes.
    if (!highlight || !highlight->activeSelf()) return;
    // Swings between 0.94 and 1.06 about once a second, on unscaled time so that slowed or paused
    // play does not affect it.
    if (auto* rect = highlight->GetComponent<eng::RectTransform>())
        rect->localScale = 1.0f + 0.06f * std::sin(static_cast<float>(engine().time.unscaledTime) * 6.0f);
}
