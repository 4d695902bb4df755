#include "main_mode/BalanceManager.h"

#include <algorithm>

#include "foundation/settings/GameSettings.h"

void BalanceManager::SetCoin(float amount) { GameSettings::TotalCoinsFloat.Set(amount); }
void BalanceManager::GainCoin(float amount) { SetCoin(GameSettings::TotalCoinsFloat.Get() + amount); }
void BalanceManager::SetScraps(int amount) { GameSettings::TotalScraps.Set(amount); }
void BalanceManager::GainScraps(int amount) { SetScraps(GameSettings::TotalScraps.Get() + amount); }
void BalanceManager::SpendScraps(int amount) { SetScraps(std::max(0, GameSettings::TotalScraps.Get() - amount)); }
void BalanceManager::SetGems(int amount) { GameSettings::GauntletTotalGems.Set(amount); }
void BalanceManager::GainGems(int amount) { SetGems(GameSettings::GauntletTotalGems.Get() + amount); }
