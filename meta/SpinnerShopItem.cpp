/*
 * Turns a level into a card's texts and price, and passes a purchase on to the shop.
 */
#include "meta/SpinnerShopItem.h"

#include <algorithm>
#include <cmath>

#include "content/SpinnerCatalog.h"
#include "foundation/Extension.h"
#include "meta/SpinnerShopGauntlet.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

int SpinnerShopItem::GetCost(int level) {
    const float value = static_cast<float>(std::log10(static_cast<double>(level) / 40.0 + 1.0) * 1000.0);
    // The cast drops fractions, so a float just under 95 would become 94 without this rounding.
    return static_cast<int>(std::nearbyint(Extension::RoundTo(value, 5)));
}

void SpinnerShopItem::SetUpCard(int level, int gems) {
    spinnerLevel = level;
    const SpinnerCatalog& catalog = SpinnerCatalog::Shipped();
    // Only the template lookup is clamped; the label and the price keep the level as given.
    const SpinnerTemplate& t = catalog.Player(std::clamp(level - 1, 0, catalog.PlayerCount() - 1));
    if (spinnerLevelText) spinnerLevelText->text = "LVL " + std::to_string(level);
    if (healthText) healthText->text = "HP " + Extension::FormatFloatWithPrefix(t.health, false, true);
    if (damageText) damageText->text = "DMG " + Extension::FormatFloatWithPrefix(t.damage, false, true);
    gemCost = GetCost(level);
    if (gemText) gemText->text = std::to_string(gemCost);
    // A balance equal to the price is enough, matching the test in BuySpinner.
    if (buyButton) buyButton->interactable = gems >= gemCost;
}

void SpinnerShopItem::BuyIt() {
    if (shop) shop->BuySpinner(*this);
}
