#pragma once
#include "foundation/CustomSingleton.h"

// Watches the running fight for its end and routes the end-of-wave screens:
// the run end after the last wave, the wave-won panel, the revive offer or
// the run end after a loss.
class FightActionManagerGauntlet : public CustomSingleton<FightActionManagerGauntlet> {
public:
    bool fightEnded = false;
    bool win = false;
    bool runEndOpen = false;

    void LateUpdate() override;
    void HandleFightAction();
    void Win();
    void Lose();
    void FinishFight(bool won);
    void EnableLevelEndCanvas(bool leveledUp);
    void EnableWinCanvas();
    void EnableLoseCanvas();
    void EnableRunEndCanvas(bool won);
};
