/*
 * Turns the rows of an autoplay run into text: a CSV with one line per fight, and a short digest
 * of the whole run. CsvRow formats one record, and WriteCsv puts the header above the rows.
 * Summarize walks the records once, in playing order, and WriteSummary prints what it found.
 * Nothing is kept between calls, so the same records give the same text.
 */
#include "app/AutoplayReport.h"

#include <algorithm>
#include <cstdio>

namespace {

// Fixed decimals: the same floats always print the same text.
std::string Fixed(double value, int decimals) {
    // snprintf stops at the buffer's size, so a number longer than 63 characters is cut rather
    // than written past the end.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// "5 4 4 1": space separated, so the CSV field needs no quoting.
std::string BoardLevels(const std::vector<int>& levels) {
    std::string text;
    for (int level : levels) text += (text.empty() ? "" : " ") + std::to_string(level);
    return text;
}

}  // namespace

// The names pair with the add calls in CsvRow by position alone: 21 names, 21 fields. A new column
// has to go into both at the same place.
const char* AutoplayReport::CsvHeader() {
    return "row,level,tier,board_levels,board_count,board_health,enemy_count,enemy_health,result,"
           "fight_seconds,coins_earned,gems_earned,scrap_earned,wallet_coins,wallet_gems,wallet_scrap,"
           "mission_coins,daily_rewards,spawn_level,skills_cast,offers_claimed";
}

std::string AutoplayReport::CsvRow(const LevelRecord& r) {
    std::string row;
    // The comma depends on the row so far, not on the field, so an empty tier or result still
    // keeps its column. The row number comes first and is never empty.
    auto add = [&row](const std::string& field) { row += (row.empty() ? "" : ",") + field; };
    add(std::to_string(r.row));
    add(std::to_string(r.level));
    add(r.tier);
    add(BoardLevels(r.board));
    add(std::to_string(r.board.size()));
    add(Fixed(r.boardHealth, 1));
    add(std::to_string(r.enemyCount));
    add(Fixed(r.enemyHealth, 1));
    add(r.result);
    add(Fixed(r.fightSeconds, 2));
    add(Fixed(r.coins, 2));
    add(std::to_string(r.gems));
    add(std::to_string(r.scrap));
    add(Fixed(r.walletCoins, 2));
    add(std::to_string(r.walletGems));
    add(std::to_string(r.walletScrap));
    add(Fixed(r.missionCoins, 2));
    add(std::to_string(r.dailyRewards));
    add(std::to_string(r.spawnLevel));
    add(std::to_string(r.skillsCast));
    add(std::to_string(r.offersClaimed));
    return row;
}

void AutoplayReport::WriteCsv(const std::vector<LevelRecord>& records, std::ostream& out) {
    out << CsvHeader() << "\n";
    for (const LevelRecord& r : records) out << CsvRow(r) << "\n";
}

AutoplaySummary AutoplayReport::Summarize(const std::vector<LevelRecord>& records) {
    AutoplaySummary s;
    s.played = static_cast<int>(records.size());
    int blockWins = 0, blockRows = 0;
    int streak = 0, streakLevel = 0;
    for (const LevelRecord& r : records) {
        const bool won = r.result == "win";
        // A loss and then a timeout on level 7 count 1, 2; a win sets 0, and a failure on another
        // level starts again at 1.
        streak = won ? 0 : (r.level == streakLevel ? streak + 1 : 1);
        streakLevel = r.level;
        // Strictly greater, so of two equally long streaks the earlier one keeps its level.
        if (streak > s.longestLosingStreak) {
            s.longestLosingStreak = streak;
            s.longestLosingStreakLevel = r.level;
        }
        s.won += won;
        s.lost += r.result == "lose";
        s.timeouts += r.result == "timeout";
        s.highestLevel = std::max(s.highestLevel, r.level);
        s.highestSpinner = std::max(s.highestSpinner, r.HighestSpinner());
        // Overwritten on each row, so the last one stays.
        s.coinsAtEnd = r.walletCoins;
        blockWins += won;
        // 23 rows give blocks of 10, 10 and 3; the last is added after the loop.
        if (++blockRows == 10) {
            s.winRatePerTen.push_back(blockWins / 10.0f);
            blockWins = blockRows = 0;
        }
    }
    // The short block is divided by its own size: 2 wins in 3 rows give 0.67, not 0.2.
    if (blockRows > 0) s.winRatePerTen.push_back(static_cast<float>(blockWins) / static_cast<float>(blockRows));
    return s;
}

void AutoplayReport::WriteSummary(const AutoplaySummary& s, std::ostream& out) {
    // An empty run prints 0.0% instead of dividing by zero.
    const double rate = s.played > 0 ? 100.0 * s.won / s.played : 0.0;
    out << "# levels played " << s.played << ", won " << s.won << ", lost " << s.lost << ", timed out "
        << s.timeouts << " (win rate " << Fixed(rate, 1) << "%)\n";
    out << "# highest level reached " << s.highestLevel << ", highest spinner " << s.highestSpinner
        << ", coins at the end " << Fixed(s.coinsAtEnd, 2) << "\n";
    out << "# longest losing streak " << s.longestLosingStreak;
    if (s.longestLosingStreak > 0) out << " (level " << s.longestLosingStreakLevel << ")";
    out << "\n";
    out << "# win rate per ten levels:";
    for (float r : s.winRatePerTen) out << " " << Fixed(100.0 * r, 0) << "%";
    out << "\n";
    if (s.timeouts > 0) out << "# " << s.timeouts << " fights passed the time cap and were restarted\n";
}
