/*
 * Shows or hides the gem shop's button by level progress, and clears its stored badge when
 * pressed.
 */
#include "meta/SpinnerShopButton.h"

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "meta/SpinnerShopGauntlet.h"
#include "platform/core/Object.h"

void SpinnerShopButton::Start() {
    // The index counts from 0, so an enableLevel of 6 is met at index 5.
    if (CheckedSettings::LevelIndex() >= enableLevel - 1)
        EnableButton();
    else
        object().SetActive(false);
}

void SpinnerShopButton::EnableButton() {
    object().SetActive(true);
    // The stored value stays 0 until ShopButtonPressed sets it.
    if (notificationBadge) notificationBadge->SetActive(GameSettings::SpinnerShopBadge.Get() == 0);
}

void SpinnerShopButton::ShopButtonPressed() {
    GameSettings::SpinnerShopBadge.Set(1);
    if (notificationBadge) notificationBadge->SetActive(false);
    if (shop) shop->EnablePanel();
}
