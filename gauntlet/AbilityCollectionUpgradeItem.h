#pragma once
#include <string>

#include "platform/core/Component.h"

namespace eng {
class UiButton;
class UiText;
class UiImage;
}  // namespace eng
class NewAbilityCollectionGauntlet;

// One card of the upgrade screen: an owned ability's level, bought with
// ability points, or the spawn level, bought with gems.
class AbilityCollectionUpgradeItem : public eng::Component {
public:
    enum class CollectionUpgradeItemType { ability = 0, upgrade = 1 };
    static constexpr float kHighlightSeconds = 0.6f;  // real seconds the bought card glows

    CollectionUpgradeItemType collectionUpgradeItemType = CollectionUpgradeItemType::ability;
    int abilityType = 0;  // AbilityTypes of the ability shown
    NewAbilityCollectionGauntlet* screen = nullptr;
    eng::Object* levelUpIcon = nullptr;
    eng::UiText* cardName = nullptr;
    eng::UiText* description = nullptr;
    eng::UiText* stats = nullptr;
    eng::UiText* levelText = nullptr;
    eng::UiText* upgradeCostText = nullptr;
    eng::UiButton* upgradeButton = nullptr;
    eng::UiButton* freeUpgradeButton = nullptr;
    eng::Object* cardUnlockHighlight = nullptr;

    // Shows owned ability `type` at `level` with its price `cost`.
    void SetAbilityCard(int type, int level, int cost, bool affordable);
    // Shows the spawn level `k` (upgrades bought) of `templates` with its price.
    void SetUpgradeCard(int k, int templates, int cost, bool buyable, bool maxed);
    void SetUpFreePowerUp();
    void UpgradeButtonClicked();
    void FreeUpgradeButtonClicked();
    void Highlight();

    static std::string AbilityName(int type);

private:
    void ShowPrice(const std::string& text, bool affordable);
};
