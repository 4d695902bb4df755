#pragma once
#include <ostream>
#include <string>
#include <vector>

// One played level of an autoplay run: what went into the fight, how it
// ended and what the level paid. Game state only: no wall-clock values, so
// the same seed gives the same rows.
struct LevelRecord {
    int row = 0;             // 1-based, one per fight (a lost level is played again)
    int level = 0;           // 1-based level number, as "LEVEL n" shows it
    std::string tier;        // the fight's difficulty tier (superEasy .. boss)
    std::vector<int> board;  // player spinner levels at the fight's start, highest first
    float boardHealth = 0;   // their summed health
    int enemyCount = 0;
    float enemyHealth = 0;
    std::string result;      // "win", "lose" or "timeout" (the fight passed the cap)
    double fightSeconds = 0; // game seconds from the fight's start to its end
    float coins = 0;         // wallet after the level minus wallet at the fight's start
    int gems = 0;
    int scrap = 0;
    float walletCoins = 0;   // after the level
    int walletGems = 0;
    int walletScrap = 0;
    float missionCoins = 0;  // mission prizes claimed since the previous row
    int dailyRewards = 0;    // daily rewards claimed since the previous row
    int spawnLevel = 1;      // level of a bought spinner after the level (1-based)
    int skillsCast = 0;      // skills cast in the fight
    int offersClaimed = 0;   // bonus offers claimed before the fight

    int HighestSpinner() const { return board.empty() ? 0 : board.front(); }
};

struct AutoplaySummary {
    int played = 0;
    int won = 0;
    int lost = 0;
    int timeouts = 0;
    int highestLevel = 0;    // highest level number reached
    int highestSpinner = 0;  // highest spinner level on the board at any fight
    float coinsAtEnd = 0;
    // Most fights in a row that did not win the same level (a loss or a
    // timeout replays it), and the level it was.
    int longestLosingStreak = 0;
    int longestLosingStreakLevel = 0;
    std::vector<float> winRatePerTen;  // rows 1-10, 11-20, ...; the last block may be short
};

// The autoplay report: a CSV of LevelRecord rows and a summary whose lines
// start with "# " (so the whole output still reads as CSV with comments).
class AutoplayReport {
public:
    static const char* CsvHeader();
    static std::string CsvRow(const LevelRecord& record);
    static void WriteCsv(const std::vector<LevelRecord>& records, std::ostream& out);
    static AutoplaySummary Summarize(const std::vector<LevelRecord>& records);
    static void WriteSummary(const AutoplaySummary& summary, std::ostream& out);
};
