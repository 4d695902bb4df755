/*
 * Changes the stored wallet by reading a balance through its allowed range, computing the new one
 * and storing it at once, which also saves. Only the two wave totals live in memory, until
 * StartWave clears them.
 */
#include "gauntlet/BalanceManagerGauntlet.h"

#include <algorithm>

#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/SaveManagerGauntlet.h"

using GS = GameSettingsGauntlet;

namespace {
// A balance and a gain of this size add up to 2,000,000,000, which still fits a 32-bit int before
// the cap is applied.
constexpr int kMaxGems = 1000000000;
}

float BalanceManagerGauntlet::Coins() { return StoredRange::Read(GS::GauntletTotalCoinsFloat, 0, kMaxCoins); }
int BalanceManagerGauntlet::Gems() { return StoredRange::Read(GameSettings::GauntletTotalGems, 0, kMaxGems); }

void BalanceManagerGauntlet::StartWave() {
    totalLevelCoin = 0;
    totalAbilityPoints = 0;
}

void BalanceManagerGauntlet::GainCoins(float coins) {
    // The wave total counts the full gain even when the wallet is already at its cap.
    totalLevelCoin += coins;
    GS::GauntletTotalCoinsFloat.Set(std::min(Coins() + coins, kMaxCoins));
}

// Never refuses: spending more than is held leaves 0, unlike SpendGems.
void BalanceManagerGauntlet::SpendCoins(float coins) { GS::GauntletTotalCoinsFloat.Set(std::max(Coins() - coins, 0.0f)); }

void BalanceManagerGauntlet::SetStarterCoins() {
    GS::GauntletTotalCoinsFloat.Set(StoredRange::Read(GS::GauntletSpawnCostFloat, 1, kMaxCoins) * kStarterCoinPrices);
}

void BalanceManagerGauntlet::GainGems(int gems) { GameSettings::GauntletTotalGems.Set(std::min(Gems() + std::max(gems, 0), kMaxGems)); }

bool BalanceManagerGauntlet::SpendGems(int gems) {
    if (Gems() < gems) return false;
    GameSettings::GauntletTotalGems.Set(Gems() - gems);
    return true;
}

void BalanceManagerGauntlet::GainAbilityPoints(int points) {
    GS::GauntletTotalAbilityPoints.Set(StoredRange::Read(GS::GauntletTotalAbilityPoints, 0, kMaxGems) + std::max(points, 0));
}

int BalanceManagerGauntlet::GetGemReward() {
    const int wave = StoredRange::Read(GS::GauntletLevelIndex, 1, 1000);
    // In wave 7 this gives 7 without a win, 14 after one and 21 from two wins on.
    return wave * std::min(SaveManagerGauntlet::Get().GetRunNumOfWins() + 1, 3);
}
