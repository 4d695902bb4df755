#pragma once
#include <cstdint>
#include <string>

// The stored values the game computes with, each read through StoredRange
// with the range the game itself writes: a damaged store yields a playable
// value and one warning line, never a hang, a free spinner or an overflow.
// Limits sit far above what play reaches, so normal play reads every value
// unchanged.
struct CheckedSettings {
    static constexpr int32_t kMaxLevelIndex = 1'000'000;
    static constexpr float kMaxCoins = 1e12f;
    // Prices start at 15; scripts may set lower ones, but never below one
    // coin (a price of 0 or less would hand out spinners or coins). The cap
    // keeps price + price / 2 within an int.
    static constexpr int32_t kMinSpawnCost = 1;
    static constexpr int32_t kMaxSpawnCost = 1'000'000'000;
    static constexpr int32_t kMaxWallet = 1'000'000'000;  // scrap, gems
    static constexpr int32_t kMaxCount = 1'000'000;       // losses in a row, reported steps, runs

    static int LevelIndex();          // LevelNoInfinity
    static float Coins();             // TotalCoinsFloat
    static float CoinsAtFightStart(); // TempCoinsFloat
    static int SpawnCost();
    // Template indices, against the player templates. A spawn level beyond
    // the last template reads as 0 rather than the last template, so the
    // restore keeps the saved board (it drops every spinner below the spawn
    // level).
    static int SpawnLevel();      // SpawnBlade
    static int HighestSpinner();  // Spinner
    static int ConsecutiveLosses();
    static int ProgressPosition();  // CurrentProgressLevel, 0 to 10
    static int Scraps();
    static int Gems();
    static int OnboardingStepCount();  // FTUEFirstEventTriggered
    static int RunIndex();             // CurrentRunIndex of the gauntlet
    // A saved board's count of one level: never more than the board has slots.
    static int BoardCount(const std::string& key, int slots);
};
