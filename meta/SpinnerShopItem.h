#pragma once
#include "platform/core/Component.h"

namespace eng {
class UiButton;
class UiText;
}  // namespace eng
class SpinnerShopGauntlet;

// One card of the gem shop: a ready spinner of one level.
class SpinnerShopItem : public eng::Component {
public:
    SpinnerShopGauntlet* shop = nullptr;
    eng::UiText* spinnerLevelText = nullptr;
    eng::UiText* healthText = nullptr;
    eng::UiText* damageText = nullptr;
    eng::UiText* gemText = nullptr;
    eng::UiButton* buyButton = nullptr;
    int spinnerLevel = 1;  // 1-based
    int gemCost = 0;

    // Gems for a spinner of `level` (1-based): log10(level / 40 + 1) * 1000
    // to the nearest 5, halves to even (level 1: 10, 10: 95, 40: 300).
    static int GetCost(int level);
    void SetUpCard(int level, int gems);
    void BuyIt();
};
