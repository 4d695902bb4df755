#pragma once
#include "foundation/CustomSingleton.h"

// The main mode's wallet operations on the stored coins, scrap and gems.
// Keeps no state of its own; survives scene loads.
class BalanceManager : public CustomSingleton<BalanceManager> {
public:
    // A coin amount as the wallet may hold it: from 0 to
    // CheckedSettings::kMaxCoins, the range the stored wallet is read with.
    static float CappedCoins(float amount);
    // Stores the wallet, capped as above.
    static void SetCoin(float amount);
    static void GainCoin(float amount);
    static void SetScraps(int amount);
    static void GainScraps(int amount);
    // Never below zero.
    static void SpendScraps(int amount);
    static void SetGems(int amount);
    static void GainGems(int amount);
};
