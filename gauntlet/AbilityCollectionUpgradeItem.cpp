/*
 * Fills one card of the upgrade screen and passes its taps on. There is one setup for an ability
 * and one for the spawn level, and both end in ShowPrice, which derives the look of the price,
 * button and icon from a single flag. Nothing is bought here: the screen receives the request, for
 * abilities together with whether it is free.
 */
#include "gauntlet/AbilityCollectionUpgradeItem.h"

#include <algorithm>
#include <cctype>

#include "gauntlet/NewAbilityCollectionGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {
const eng::Color kInteractable = eng::UiStyle::kGold;
const eng::Color kUninteractable = eng::Color::Rgb(0x9ca3af);
const eng::Color kUninteractableButton = eng::Color::Rgb(0x4b5563);
const eng::Color kButtonFace = eng::UiStyle::kGreen;

void SetActive(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
std::string Upper(std::string s) {
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

std::string AbilityCollectionUpgradeItem::AbilityName(int type) {
    static const char* names[] = {"freeze", "heal", "frenzy", "fireBlast"};
    return type >= 0 && type < 4 ? names[type] : "ability";
}

// Greying changes colours and the icon only. The button is not disabled here, so whether a
// purchase goes through is up to the screen.
void AbilityCollectionUpgradeItem::ShowPrice(const std::string& text, bool affordable) {
    if (upgradeCostText) {
        upgradeCostText->text = text;
        upgradeCostText->color = affordable ? kInteractable : kUninteractable;
    }
    if (upgradeButton)
        if (auto* face = upgradeButton->object().GetComponent<eng::UiImage>()) face->color = affordable ? kButtonFace : kUninteractableButton;
    SetActive(levelUpIcon, affordable);
}

void AbilityCollectionUpgradeItem::SetAbilityCard(int type, int level, int cost, bool affordable) {
    // Reverses SetUpFreePowerUp, so a card that was free shows its paid button again.
    SetActive(upgradeButton ? &upgradeButton->object() : nullptr, true);
    SetActive(freeUpgradeButton ? &freeUpgradeButton->object() : nullptr, false);
    abilityType = type;
    if (levelText) levelText->text = std::to_string(level);
    if (cardName) cardName->text = Upper(AbilityName(type));
    // For whole levels this means kMaxAbilityLevel or above; the cost is then ignored.
    ShowPrice(level > NewAbilityCollectionGauntlet::kMaxAbilityLevel - 1 ? "MAXED" : std::to_string(cost), affordable);
}

void AbilityCollectionUpgradeItem::SetUpgradeCard(int k, int templates, int cost, bool buyable, bool maxed) {
    if (cardName) cardName->text = "SPAWN LEVEL";
    if (description) description->text = "Increase the level of spawn spinner permanently.";
    // The current level is capped at templates - 1 and the next at templates. With 5 templates, k
    // = 0 reads 1 --> 2, and k = 3 or more reads 4 --> 5. templates must be at least 1, since
    // std::clamp needs its lower bound not to exceed the upper.
    if (stats)
        stats->text = "Level: " + std::to_string(std::clamp(k + 1, 0, templates - 1)) + "<color=#2A89FF> --> " +
                      std::to_string(std::clamp(k + 2, 0, templates)) + "</color>";
    if (levelText) levelText->text = std::to_string(std::clamp(k + 1, 0, templates - 1));
    ShowPrice(maxed ? "MAXED" : std::to_string(cost), buyable);
}

void AbilityCollectionUpgradeItem::SetUpFreePowerUp() {
    SetActive(upgradeButton ? &upgradeButton->object() : nullptr, false);
    SetActive(freeUpgradeButton ? &freeUpgradeButton->object() : nullptr, true);
}

void AbilityCollectionUpgradeItem::UpgradeButtonClicked() {
    // The visible free button is the only record that this card is free, so it is checked before
    // the paid route.
    if (freeUpgradeButton && freeUpgradeButton->object().activeSelf()) {
        FreeUpgradeButtonClicked();
        return;
    }
    if (!screen) return;
    if (collectionUpgradeItemType == CollectionUpgradeItemType::upgrade)
        screen->UpgradeSpawnSpinner();
    else
        screen->UpgradeAbility(*this, false);
}

void AbilityCollectionUpgradeItem::FreeUpgradeButtonClicked() {
    if (screen && collectionUpgradeItemType == CollectionUpgradeItemType::ability) screen->UpgradeAbility(*this, true);
}

void AbilityCollectionUpgradeItem::Highlight() {
    // Switched off first so that a glow still showing from an earlier purchase starts afresh.
    SetActive(cardUnlockHighlight, false);
    SetActive(cardUnlockHighlight, true);
    Invoke("HideHighlight", kHighlightSeconds, [this] { SetActive(cardUnlockHighlight, false); }, false);
}
