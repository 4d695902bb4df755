#include "gauntlet/PowerUpManager.h"

PowerUpManager& PowerUpManager::Get() {
    static PowerUpManager neutral;
    return installed_ ? *installed_ : neutral;
}

void PowerUpManager::Install(PowerUpManager* manager) { installed_ = manager; }
