#pragma once
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayMetaPolicy.h"
#include "app/AutoplayPolicy.h"
#include "app/AutoplayReport.h"

class GameApp;
class HeadlessDriver;

// Plays the main mode by itself through the headless driver's commands, as
// a person would: taps, drags and waiting. It reads only what the driver's
// `state` shows (interface names, board, enemies, stored settings) and the
// level flow's public fight flags.
class AutoplayRunner {
public:
    static constexpr double kFightCapSeconds = 90;      // game seconds; longer fights are timeouts
    static constexpr double kPhaseCapSeconds = 60;      // game seconds for any other wait
    static constexpr const char* kClockStart = "2024-01-01T00:00:00Z";  // the device clock, for repeatable runs

    AutoplayRunner(GameApp& app, HeadlessDriver& driver, std::ostringstream& driverOutput);

    // Called after each fight with its row.
    std::function<void(const LevelRecord&)> onLevel;

    // Plays `fights` fights. False, with `error` set, when the game stopped
    // answering (no fight could be started or a level never ended).
    bool Play(int fights, std::vector<LevelRecord>& records, std::string& error);

private:
    struct Wallet {
        float coins = 0;
        int gems = 0;
        int scrap = 0;
    };

    bool Do(const std::string& command);
    // What a player sees now: the interface's names, and unless `namesOnly`
    // the board and the ready skill cards too. Kept until the next command
    // (only a command moves the game on), so asking again costs nothing.
    AutoplayView Observe(bool namesOnly = false) const;
    Wallet ReadWallet() const;
    template <class Ready>
    bool StepUntil(Ready ready, double seconds);

    bool WaitForLevel(std::string& error);
    bool PrepareAndStartFight(LevelRecord& record, std::string& error);
    void RecordFightStart(const AutoplayView& view, LevelRecord& record);
    void RecordEnemies(LevelRecord& record);
    std::string FightTier();
    void FightToEnd(LevelRecord& record);
    bool LeaveLevel(const LevelRecord& record, std::string& error);
    bool CloseLevelEndPanel(bool claim);
    // One step of the meta screens (AutoplayMetaPolicy); false when none
    // asked for anything. Mission prizes and daily rewards are counted.
    bool MetaStep();
    bool MissionClaimable() const;
    static int OffersClaimed();
    static bool AnySkillReady();

    // The last Observe() since the last command; `seenWhole_` when it has the board.
    mutable std::optional<AutoplayView> seen_;
    mutable bool seenWhole_ = false;

    GameApp& app_;
    HeadlessDriver& driver_;
    std::ostringstream& out_;
    AutoplayPolicy policy_;
    AutoplayMetaPolicy meta_;
    float missionCoins_ = 0;  // since the last row
    int dailyClaims_ = 0;
    int wins_ = 0;
};
