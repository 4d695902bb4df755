/*
 * Switches one tile between its two faces by toggling the locked and unlocked objects and
 * recolouring the index bubble. ShowUnlocked writes no index number, so a tile needs a ShowLocked
 * call first, which is the order CollectionScript::FillTiles uses.
 */
#include "meta/CollectionPiece.h"

#include <string>

#include "foundation/Extension.h"
#include "platform/core/Object.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void CollectionPiece::ShowLocked(int index, const Picture& silhouette) {
    // The index counts from 0 and the label from 1: index 0 reads "1".
    if (indexNumber) indexNumber->text = std::to_string(index + 1);
    if (lockedSpinerImage) lockedSpinerImage->customDraw = silhouette;
    if (indexBubble) indexBubble->color = lockedBubbleSprite;
    if (locked) locked->SetActive(true);
    if (unlocked) unlocked->SetActive(false);
}

void CollectionPiece::ShowUnlocked(const Picture& picture, float health, float damage) {
    if (locked) locked->SetActive(false);
    if (unlocked) unlocked->SetActive(true);
    if (spinerImage) spinerImage->customDraw = picture;
    if (indexBubble) indexBubble->color = unLockedBubbleSprite;
    // Plain figures: no coin scale, no second decimal.
    if (healthText) healthText->text = Extension::FormatFloatWithPrefix(health, false, false);
    if (damageText) damageText->text = Extension::FormatFloatWithPrefix(damage, false, false);
}
