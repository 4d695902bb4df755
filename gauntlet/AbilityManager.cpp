/*
 * Holds the owned abilities in memory and writes them to the run's save. Lookups use the first
 * entry of a type and give 0 if there is none, so level 0 means not owned. Claims and ownership
 * checks read the save again first, while upgrades and cover changes work on the list in memory
 * and then save it.
 */
#include "gauntlet/AbilityManager.h"

#include <algorithm>

#include "gauntlet/CardText.h"
#include "gauntlet/SaveManagerGauntlet.h"

AbilityManager& AbilityManager::Get() {
    static AbilityManager shared;
    return installed_ ? *installed_ : shared;
}

// Takes no ownership: the manager must outlive its use here, and null brings back the shared one.
void AbilityManager::Install(AbilityManager* manager) { installed_ = manager; }

const AbilityCatalog& AbilityManager::Catalog() const { return catalog ? *catalog : AbilityCatalog::Shipped(); }

void AbilityManager::LoadOwnedAbilities(const std::vector<AbilitySaveData>& owned) {
    if (owned.empty()) return;
    abilities = owned;
    selectedAbilities = owned;
}

int AbilityManager::GetAbilityLevel(AbilityTypes type) const {
    for (const AbilitySaveData& a : abilities)
        if (a.abilitieType == static_cast<int>(type)) return a.abilityLevel;
    return 0;
}

float AbilityManager::GetAbilityFillAmount(AbilityTypes type) const {
    for (const AbilitySaveData& a : abilities)
        if (a.abilitieType == static_cast<int>(type)) return a.fillAmount;
    // 0 is also the cover of a ready card, so only the level tells whether an ability is owned.
    return 0;
}

bool AbilityManager::IsMaxedOut(AbilityTypes type) const {
    const AbilityInfo* info = GetAbilityInfo(type);
    // Compares with the ability's own stack count, whereas IsUpgradable uses the limit common to
    // the catalogue.
    return info && info->maxStackUpCount == GetAbilityLevel(type);
}

bool AbilityManager::IsUpgradable(AbilityTypes type) const {
    const int level = GetAbilityLevel(type);
    return level > 0 && level < AbilityCatalog::kMaxLevel;
}

void AbilityManager::UpgradeAbility(AbilityTypes type) {
    for (AbilitySaveData& a : abilities)
        if (a.abilitieType == static_cast<int>(type) && a.abilityLevel < AbilityCatalog::kMaxLevel) ++a.abilityLevel;
    Save();
}

// Replaces abilities only; selectedAbilities, and with it the number of unlocked cards, stays as
// it was.
void AbilityManager::Reload() { abilities = SaveManagerGauntlet::Get().Load().abilitySaveData; }

void AbilityManager::Save() { SaveManagerGauntlet::Get().SaveAbilities(abilities); }

bool AbilityManager::CheckIfAlreadyHave(AbilityTypes type) {
    Reload();
    return GetAbilityLevel(type) > 0;
}

void AbilityManager::ClaimAbilityCard(const AbilitySaveData& d) {
    Reload();
    if (GetAbilityLevel(static_cast<AbilityTypes>(d.abilitieType)) > 0) return;
    abilities.push_back(d);
    Save();
}

std::string AbilityManager::GetDescription(const AbilityInfo& info) const {
    // Indices clamped into the list: a maxed ability reads its last values.
    const int next = std::min(GetAbilityLevel(info.type), info.maxStackUpCount - 1);
    // The second list of values starts at maxStackUpCount. With a count of 5, level 2 reads
    // entries 2 and 7, and level 5 is held at entries 4 and 9.
    return CardText::Fill(info.description, info.At(next), info.At(info.maxStackUpCount + next));
}

void AbilityManager::SaveFillAmount(AbilityTypes type, float fillAmount) {
    for (AbilitySaveData& a : abilities) {
        if (a.abilitieType != static_cast<int>(type)) continue;
        a.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
        Save();
        return;
    }
}

void AbilityManager::ChargeAbilities() {
    if (chargeHook_) chargeHook_();
}
