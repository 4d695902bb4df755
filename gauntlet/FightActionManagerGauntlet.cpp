/*
 * Polls the two spinner lists during a fight, and the first empty one settles the result. That
 * moves the run to its after-fight state, which also ends the polling. The end screens are a
 * separate step: EnableLevelEndCanvas takes the stored result and picks the run end, a level-up
 * or, after a delay, the win or loss screen.
 */
#include "gauntlet/FightActionManagerGauntlet.h"

#include "foundation/SoundManager.h"
#include "gauntlet/LevelUpScreen.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "services/EventManagerGauntlet.h"
#include "services/InactiveAd.h"

namespace {
RunState* Gm() { return RunState::instance(); }
}

void FightActionManagerGauntlet::LateUpdate() {
    if (Gm() && Gm()->currentGameState == GameStates::fight) HandleFightAction();
}

void FightActionManagerGauntlet::HandleFightAction() {
    RunState* gm = Gm();
    // Both sides gone in one frame counts as a win.
    if (gm->spawnedEnemySpinners.empty()) Win();
    // After a win in this same call, Lose returns at its fightEnded check, so the result stays a
    // win.
    if (gm->spawnedPlayerSpinners.empty()) Lose();
}

void FightActionManagerGauntlet::Win() {
    if (fightEnded) return;
    for (PlayerSpinnerGauntlet* p : Gm()->spawnedPlayerSpinners) p->Celebrate();
    FinishFight(true);
}

void FightActionManagerGauntlet::Lose() {
    if (fightEnded) return;
    for (SpinnerBaseGauntlet* e : Gm()->spawnedEnemySpinners) e->Celebrate();
    FinishFight(false);
}

void FightActionManagerGauntlet::FinishFight(bool won) {
    win = won;
    fightEnded = true;
    Gm()->SwitchState(GameStates::afterFight);
    // The end screens start a fresh idle stretch.
    if (InactiveAd* idle = InactiveAd::instance()) idle->ResetTimer();
}

void FightActionManagerGauntlet::EnableLevelEndCanvas(bool leveledUp) {
    RunState* gm = Gm();
    // The last wave is tested before the level-up, so winning wave 10 of 10 goes straight to the
    // run end even if a level was gained.
    if (win && gm->Wave() >= gm->WaveCount()) {
        EnableRunEndCanvas(true);
        return;
    }
    if (win && leveledUp) {
        if (LevelUpScreen* levelUp = LevelUpScreen::instance()) {
            levelUp->EnableLevelUpSlotMachine();
            return;
        }
    }
    // The result is read when the delay ends, not when it starts.
    Invoke("LevelEndCanvas", RunState::kEndScreenDelay, [this] {
        if (win) EnableWinCanvas();
        else EnableLoseCanvas();
    });
}

void FightActionManagerGauntlet::EnableWinCanvas() {
    if (LevelUpScreen* levelUp = LevelUpScreen::instance()) levelUp->DisableLevelEndCanvas();
    PlayerManagerGauntlet::LevelUpsAnswered();
    if (SoundManager* s = SoundManager::instance()) s->GauntletSmallWinSound();
    if (Gm()->screens.winPanel) Gm()->screens.winPanel();
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletFTUEEndOfWave();
}

void FightActionManagerGauntlet::EnableLoseCanvas() {
    if (LevelUpScreen* levelUp = LevelUpScreen::instance()) levelUp->DisableLevelEndCanvas();
    // Without a revive the loss becomes the end of the run at once, and no offer is shown.
    if (!Gm()->ReviveAllowed()) {
        EnableRunEndCanvas(false);
        return;
    }
    if (Gm()->screens.revive) Gm()->screens.revive();
}

void FightActionManagerGauntlet::EnableRunEndCanvas(bool won) {
    // The run end can be reached from several paths; the first one opens it and fixes the result,
    // and later calls change nothing.
    if (runEndOpen) return;
    runEndOpen = true;
    win = won;
    if (!won)
        if (SoundManager* s = SoundManager::instance()) s->LevelFailSound();
    if (Gm()->screens.runEnd) Gm()->screens.runEnd();
}
