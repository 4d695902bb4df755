#pragma once

// The run's wallet: run coins (stored), the coins of this wave, gems shared
// with the main mode, and ability points. `totalLevelCoin` and
// `totalAbilityPoints` belong to the wave on screen and start over with
// every scene load.
class BalanceManagerGauntlet {
public:
    static constexpr float kStarterCoinPrices = 4.5f;  // starting coins, in spinner prices
    static constexpr float kMaxCoins = 1e12f;

    static inline float totalLevelCoin = 0;
    static inline int totalAbilityPoints = 0;

    // The stored run coins, range-checked.
    static float Coins();
    static int Gems();
    static void GainCoins(float coins);
    static void SpendCoins(float coins);
    static void SetStarterCoins();
    static void GainGems(int gems);
    // False (and nothing spent) when the wallet holds fewer.
    static bool SpendGems(int gems);
    static void GainAbilityPoints(int points);
    // Wave number times (wins + 1), the factor capped at 3.
    static int GetGemReward();
    static void StartWave();
};
