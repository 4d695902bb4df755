/*
 * Fills a card from a catalogue entry, skipping any widget that is not set. SetUpCard chooses
 * between the one-shot label and the star row, and SetUpStars lights the row.
 */
#include "gauntlet/PowerUpItem.h"

#include <algorithm>

#include "gauntlet/CardText.h"
#include "gauntlet/PowerUpManager.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {
constexpr float kStarPunch = 0.35f;
constexpr float kStarPunchSeconds = 0.6f;
}  // namespace

int PowerUpItem::GetCardLevel(PowerUpTypes type) { return PowerUpManager::Get().GetPowerUpLevel(type); }

void PowerUpItem::SetUpCard(const PowerUpInfo* entry) {
    info = entry;
    if (unlocked) unlocked->SetActive(entry != nullptr);
    // With no entry the hidden widgets and powerUpType keep their former values, so `info` is what
    // tells whether the card offers anything.
    if (!entry) return;
    powerUpType = entry->type;
    if (cardName) cardName->text = CardText::Upper(entry->powerUpName);
    if (cardIcon) cardIcon->color = entry->icon.color;
    if (cardGlyph) cardGlyph->text = entry->icon.glyph;
    if (description) description->text = CardText::Wrap(PowerUpManager::Get().GetDescription(*entry), kDescriptionWidth);
    if (oneTimeEffectText) oneTimeEffectText->SetActive(entry->OneShot());
    if (startParent) startParent->SetActive(!entry->OneShot());
    // Owning level 1 shows two stars; level 3 would give 4 and is clamped to 3.
    if (!entry->OneShot()) SetUpStars(std::clamp(GetCardLevel(entry->type) + 1, 0, kStars));
}

void PowerUpItem::SetUpStars(int count) {
    for (int i = 0; i < kStars; ++i)
        if (eng::UiImage* star = starAnimations[static_cast<size_t>(i)]) star->object().SetActive(i < count);
    // The newest star pops.
    eng::UiImage* newest = starAnimations[static_cast<size_t>(std::clamp(count - 1, 0, kStars - 1))];
    // A count of 0 still clamps to the first star above, so the count is tested here to keep a
    // hidden star from being punched.
    if (newest && count > 0)
        if (auto* rect = newest->object().GetComponent<eng::RectTransform>()) eng::PunchScale(*rect, kStarPunch, kStarPunchSeconds);
}
