/*
 * Reads balances through CheckedSettings and writes them through GameSettings. Gains and spending
 * clamp the new total before it is stored, while SetScraps and SetGems store the amount as given.
 */
#include "main_mode/BalanceManager.h"

#include <algorithm>
#include <cstdint>

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"

namespace {
// Wallet + amount, kept from 0 to CheckedSettings::kMaxWallet and without
// overflow.
int Sum(int wallet, int64_t amount) {
    // The 64-bit amount widens the addition, so a large gain is clamped instead of wrapping round.
    return static_cast<int>(std::clamp<int64_t>(wallet + amount, 0, CheckedSettings::kMaxWallet));
}
}  // namespace

float BalanceManager::CappedCoins(float amount) { return std::clamp(amount, 0.0f, CheckedSettings::kMaxCoins); }
void BalanceManager::SetCoin(float amount) { GameSettings::TotalCoinsFloat.Set(CappedCoins(amount)); }
void BalanceManager::GainCoin(float amount) { SetCoin(CheckedSettings::Coins() + amount); }
void BalanceManager::SetScraps(int amount) { GameSettings::TotalScraps.Set(amount); }
void BalanceManager::GainScraps(int amount) { SetScraps(Sum(CheckedSettings::Scraps(), amount)); }
// Widened before the sign change, because negating the smallest int would overflow.
void BalanceManager::SpendScraps(int amount) { SetScraps(Sum(CheckedSettings::Scraps(), -int64_t{amount})); }
void BalanceManager::SetGems(int amount) { GameSettings::GauntletTotalGems.Set(amount); }
void BalanceManager::GainGems(int amount) { SetGems(Sum(CheckedSettings::Gems(), amount)); }
