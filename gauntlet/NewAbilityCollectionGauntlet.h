#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

namespace eng {
class UiText;
}
class AbilityCollectionUpgradeItem;

// The permanent upgrade screen, opened from the run-start screen: ability
// levels (1 to 10) bought with ability points, and up to three spawn-level
// upgrades bought with gems. The levels live in the run file's ability
// records, which survive the reset between runs.
class NewAbilityCollectionGauntlet : public CustomSingleton<NewAbilityCollectionGauntlet> {
public:
    static constexpr int kMaxAbilityLevel = 10;
    static constexpr int kVideoAbilityPoints = 100;
    int maxSpawnSpinnerUpgradeLevel = 3;

    // Position 0 is the spawn card; position i shows owned ability i - 1.
    std::vector<AbilityCollectionUpgradeItem*> items;
    eng::Object* parent = nullptr;
    eng::Object* background = nullptr;
    eng::UiText* gemText = nullptr;
    eng::UiText* abilityPointsText = nullptr;

    NewAbilityCollectionGauntlet();
    // Prices: round(a * b^n / 10) * 10, halves away from zero; the powers in
    // single precision, the rounding in double.
    static int AbilityPrice(float a, float b, int ownedLevel);
    static int SpawnPrice(float a, float b, int upgradesBought, int templateCount);

    static int GetAbilityUpgradeCost(int type);
    static int GetSpawnSpinnerUpgradeCost();
    // The owned level of `type` in the run file (1 when not owned).
    static int AbilityLevel(int type);
    // True when the ability points buy a level of an ability that can still
    // rise (a maxed one does not count).
    static bool CheckIfAnyUpgradeAvaliable();

    void EnableCanvas();
    void DisableCanvas();
    void SetThemAll();
    void SetItems();
    void UpgradeAbility(AbilityCollectionUpgradeItem& item, bool free);
    void UpgradeSpawnSpinner();
    // A rewarded video ("Gauntlet100Gems") for 100 ability points.
    void Get100GemsButtonClicked();
    void SetUpTutorialFreePowerUp();
    bool Showing() const;
};
