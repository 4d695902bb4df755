#pragma once
#include <string>

// The composed texts the analytics events are made of, read from the stored
// settings and the report context at the moment of the report.
class AnalyticsTexts {
public:
    static std::string MainLevel();          // "level_" + (LevelNoInfinity + 1)
    static std::string MainLevelMinusOne();  // "level_" + LevelNoInfinity
    static std::string Spinner(int n);       // "spinner_" + n
    static std::string Wave();               // "wave_" + GauntletLevelIndex
    // "chapter_" + (CurrentRunIndex + 1) + "_1" / "_2" / "_3" by difficulty.
    static std::string Chapter();
    static std::string XPLevel();            // "xp_level_" + player level
    static std::string MainBattleStatus();   // "battle_active" during a main-mode fight, else ""
    static std::string GauntletBattleStatus();
    // Operating-system platform name + "_v" + app version.
    static std::string PlatformAndVersion();
};
