#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameApp;
class HeadlessDriver;

// Plays whole gauntlet runs by itself through the driver's commands and the
// `state` it shows: starts the run, buys while a cell is free and coins
// allow, merges equal pairs, fights, doubles the wave coins on every third
// wave (video) and declines otherwise, revives by video from wave 5 on, and
// claims the run end. At a level-up it raises an owned power-up, else takes
// the first with stars, and watches the free offer's video every second
// time; in fights it casts every ability card that is ready. Before each run
// it moves the clock into an open event occurrence when the schedule is
// closed, and buys permanent upgrades: the spawn level while the gems allow,
// then the cheapest ability level (card order on a tie) while the ability
// points allow. One CSV row a wave (with experience, level and power-ups),
// one summary line a run (with the levels the run started with).
class GauntletAutoplay {
public:
    static constexpr double kFightCapSeconds = 120;  // game seconds
    static constexpr double kPhaseCapSeconds = 60;

    struct WaveRow {
        int run = 0, wave = 0;
        std::string result;  // "win", "lose"
        int board = 0, enemies = 0, boss = 0;
        double fightSeconds = 0;
        float coins = 0;
        bool doubled = false, revived = false;
        int xp = 0, xpLevel = 1;
        std::string powerUps;  // "zap:1|dodge:2", in order of acquisition
    };
    struct RunSummary {
        int run = 0, wavesReached = 0, wins = 0;
        bool completed = false;
        int gemsPaid = 0, abilityPointsPaid = 0;
        std::string levels;  // ability and spawn levels the run started with
    };

    GauntletAutoplay(GameApp& app, HeadlessDriver& driver) : app_(app), driver_(driver) {}
    bool Play(int runs, std::string& error);
    void Write(std::ostream& out) const;

private:
    nlohmann::json State();
    bool Do(const std::string& command);
    bool Showing(const char* screen);
    template <class Ready>
    bool StepUntil(Ready ready, double seconds);
    bool PlayWave(RunSummary& run, std::string& error);
    void Prepare();
    bool MergeOnePair(const nlohmann::json& board);
    bool EndRun(RunSummary& run, std::string& error);
    // Answers the level-up screen and casts ready abilities, between steps.
    void Tend();
    int PickCard(const nlohmann::json& state);
    void Progress(WaveRow& row);
    int levelUps_ = 0;
    // Between runs (GauntletAutoplayEvent.cpp): into an open occurrence,
    // and the permanent upgrades bought by the rule.
    bool EnsureEventOpen(std::string& error);
    std::string BuyUpgrades();

    GameApp& app_;
    HeadlessDriver& driver_;
    std::vector<WaveRow> rows_;
    std::vector<RunSummary> runs_;
};
