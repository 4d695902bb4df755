#pragma once
#include <functional>
#include <vector>

#include "gauntlet/GameStates.h"

namespace eng {
class Object;
}
class PlayerSpinnerGauntlet;
class SpinnerBaseGauntlet;

// The running wave as the fighters, the spawners, the experience and the
// level-up screens read it: the two rosters, the wave's state and number,
// and the few board operations they ask of the run. GameManagerGauntlet is
// its one implementation; reading it here keeps those files from including
// the controller, which includes them.
class RunState {
public:
    static constexpr float kEndScreenDelay = 1.0f;  // seconds from fight end to the panels

    // The current run (GameManagerGauntlet::instance()), or null.
    static RunState* instance() { return current_ ? current_() : nullptr; }

    std::vector<PlayerSpinnerGauntlet*> spawnedPlayerSpinners;
    std::vector<SpinnerBaseGauntlet*> spawnedEnemySpinners;
    GameStates currentGameState = GameStates::beforeMerge;
    int highestPlayerSpinnerOnTheBoard = 0;
    eng::Object* spinnerSpawnParent = nullptr;

    // The screens the flow opens; the scene builder fills them.
    struct Screens {
        std::function<void()> runStart, winPanel, revive, runEnd, hideAll;
    } screens;

    virtual void SwitchState(GameStates state) = 0;
    virtual bool ReviveAllowed() const = 0;
    virtual int Wave() const = 0;
    virtual int WaveCount() const = 0;
    virtual int GetSpawnIndexWithPowerUpBonus() const = 0;
    virtual bool IsAllPlayerSpinnersAtFullHp() const = 0;
    virtual void UpgradeSpawnSpinnerWithPowerUp() = 0;
    // Writes the live board to the run file.
    virtual void SavePlayerSpinners() = 0;
    // A player spinner died or left the fight.
    virtual void PlayerSpinnerGone(PlayerSpinnerGauntlet& spinner) = 0;
    virtual void EnemyGone(SpinnerBaseGauntlet& enemy) = 0;

protected:
    using Lookup = RunState* (*)();
    explicit RunState(Lookup current) { current_ = current; }
    virtual ~RunState() = default;

private:
    static inline Lookup current_ = nullptr;
};
