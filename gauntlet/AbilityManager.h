#pragma once
#include <vector>

#include "gauntlet/SaveData.h"

// The run's abilities (freeze, heal, frenzy, fire blast) with their charge.
// Until casting arrives, charging and casting with none owned do nothing.
class AbilityManager {
public:
    static AbilityManager& Get();

    std::vector<AbilitySaveData> abilities;

    void LoadOwnedAbilities(const std::vector<AbilitySaveData>& owned) { abilities = owned; }
    virtual ~AbilityManager() = default;
    // One contact's worth of charge for every owned ability.
    virtual void ChargeAbilities() {}

    static void Install(AbilityManager* manager);

private:
    static inline AbilityManager* installed_ = nullptr;
};
