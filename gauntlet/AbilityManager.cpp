#include "gauntlet/AbilityManager.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "gauntlet/AbilityCaster.h"
#include "gauntlet/SaveManagerGauntlet.h"

namespace {
std::string Colored(float v) { return "<color=#55FF53>" + content::NumberText(v) + "</color>"; }

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

AbilityManager& AbilityManager::Get() {
    static AbilityManager shared;
    return installed_ ? *installed_ : shared;
}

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
    return 0;
}

bool AbilityManager::IsMaxedOut(AbilityTypes type) const {
    const AbilityInfo* info = GetAbilityInfo(type);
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
    const int level = GetAbilityLevel(info.type);
    std::string text = info.description;
    ReplaceAll(text, "<X>", Colored(info.At(std::min(level, info.maxStackUpCount - 1))));
    ReplaceAll(text, "<Y>", Colored(info.At(info.maxStackUpCount + std::min(level, info.maxStackUpCount - 1))));
    return text;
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
    if (AbilityCaster* caster = AbilityCaster::instance()) caster->ChargeAbilities();
}
