/*
 * Draws one place of the collection as owned or locked, and remembers what it shows so that a
 * click can open the right details.
 */
#include "gauntlet/PowerUpCollectionCard.h"

#include <string>

#include "gauntlet/CardText.h"
#include "gauntlet/PowerUpCollection.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void PowerUpCollectionCard::Show(const PowerUpInfo* info, int level) {
    // Keeps the pointer and no copy, so the info must outlive its display here.
    currentInfo = info;
    if (locked) locked->SetActive(info == nullptr);
    if (unLocked) unLocked->SetActive(info != nullptr);
    if (viewButton) viewButton->interactable = info != nullptr;
    if (!info) return;
    if (cardName) cardName->text = CardText::Upper(PowerUpTypeName(info->type));
    if (icon) icon->color = info->icon.color;
    if (glyph) glyph->text = info->icon.glyph;
    // Level 2 lights stars 0 and 1; a level above kStars lights them all.
    for (int i = 0; i < kStars; ++i)
        if (eng::Object* star = starts[static_cast<size_t>(i)]) star->SetActive(i < level);
    if (oneTimeEffect) oneTimeEffect->SetActive(info->OneShot());
}

void PowerUpCollectionCard::ViewClicked() {
    if (collection && currentInfo) collection->OpenInfo(*currentInfo);
}
