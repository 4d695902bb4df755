#pragma once
#include <string>
#include <vector>

#include "content/AbilityCatalog.h"
#include "gauntlet/SaveData.h"

// The run's owned abilities (freeze, heal, frenzy) with their levels and
// charge, as the run file keeps them: `abilityLevel` is the permanent level
// (upgrades raise it there), `fillAmount` the card's cover (1 empty, 0
// ready). Every change of a cover is saved at once.
class AbilityManager {
public:
    static AbilityManager& Get();

    std::vector<AbilitySaveData> abilities;
    std::vector<AbilitySaveData> selectedAbilities;  // the bar unlocks this many cards
    // The catalogue asked; the shipped one when null (tests hand their own).
    const AbilityCatalog* catalog = nullptr;
    const AbilityCatalog& Catalog() const;

    // A non-empty list replaces both lists; an empty one changes nothing.
    void LoadOwnedAbilities(const std::vector<AbilitySaveData>& owned);
    int GetAbilityLevel(AbilityTypes type) const;
    float GetAbilityFillAmount(AbilityTypes type) const;
    const AbilityInfo* GetAbilityInfo(AbilityTypes type) const { return Catalog().Find(type); }
    const AbilityInfo* GetAbilityInfo(const AbilitySaveData& d) const { return Catalog().Find(d.abilitieType); }
    bool IsMaxedOut(AbilityTypes type) const;
    bool IsUpgradable(AbilityTypes type) const;
    void UpgradeAbility(AbilityTypes type);
    bool CheckIfAlreadyHave(AbilityTypes type);
    void ClaimAbilityCard(const AbilitySaveData& d);
    // "<X>" / "<Y>": the next level's strength and charge per hit.
    std::string GetDescription(const AbilityInfo& info) const;
    // The cover of the first owned entry of `type`, saved.
    void SaveFillAmount(AbilityTypes type, float fillAmount);

    virtual ~AbilityManager() = default;
    // One landed hit's worth of charge for every unlocked card, through the
    // running ability bar. The bar installs the hook when it is made, so
    // this file needs no type of it.
    virtual void ChargeAbilities();
    using ChargeHook = void (*)();
    static void SetChargeHook(ChargeHook hook) { chargeHook_ = hook; }

    static void Install(AbilityManager* manager);

private:
    void Reload();
    void Save();
    static inline AbilityManager* installed_ = nullptr;
    static inline ChargeHook chargeHook_ = nullptr;
};
