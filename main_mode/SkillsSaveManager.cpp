/*
 * Converts the owned skills to and from two stored values per skill, under keys built from the
 * skill's name. Loading walks the catalogue, so a stored skill that is not in it is ignored.
 */
#include "main_mode/SkillsSaveManager.h"

#include "foundation/SettingsStore.h"
#include "foundation/settings/StoreKeys.h"
#include "foundation/settings/StoredRange.h"

std::vector<SkillsSaveData> SkillsSaveManager::GetOwnedSkills() {
    std::vector<SkillsSaveData> owned;
    const eng::KeyValueStore& store = SettingsStore::Get();
    for (const ScriptableSkillInfo& info : SkillCatalog::Shipped().skills) {
        const std::string key = StoreKeys::SkillLevel(SkillName(info.skillType));
        const int stored = store.GetInt(key, 0);
        // Tested before the range check, whose lower bound of 1 is meant for owned skills only.
        if (stored <= 0) continue;
        SkillsSaveData s;
        s.skilltype = info.skillType;
        s.skillLevel = StoredRange::Nearest(key, stored, 1, info.maxSkillLevel);
        const std::string chargeKey = StoreKeys::SkillEffects(SkillName(info.skillType));
        // A skill with a level but no stored charge reads as 0 missing, which is a ready card.
        s.skillLockPercentage = StoredRange::Nearest(chargeKey, store.GetFloat(chargeKey, 0.0f), 0.0f, 1.0f, 1.0f);
        owned.push_back(s);
    }
    return owned;
}

void SkillsSaveManager::SaveOwnedSkills(const std::vector<SkillsSaveData>& owned) {
    eng::KeyValueStore& store = SettingsStore::Get();
    // Skills outside the list keep their stored values; nothing is erased here.
    for (const SkillsSaveData& s : owned) {
        store.SetInt(StoreKeys::SkillLevel(SkillName(s.skilltype)), s.skillLevel);
        store.SetFloat(StoreKeys::SkillEffects(SkillName(s.skilltype)), s.skillLockPercentage);
    }
}
