#include "gauntlet/AbilityManager.h"

AbilityManager& AbilityManager::Get() {
    static AbilityManager none;
    return installed_ ? *installed_ : none;
}

void AbilityManager::Install(AbilityManager* manager) { installed_ = manager; }
