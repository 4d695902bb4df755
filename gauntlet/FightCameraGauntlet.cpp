/*
 * Feeds the base fight camera from the current run: the position and reach of each living fighter,
 * and whether the fight is on or over. With no RunState it adds no subjects and reports no running
 * fight.
 */
#include "gauntlet/FightCameraGauntlet.h"

#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SpinnerBaseGauntlet.h"
#include "platform/core/Object.h"

void FightCameraGauntlet::Subjects(std::vector<Subject>& out) const {
    const RunState* gm = RunState::instance();
    if (!gm) return;
    auto add = [&out](const CharacterBaseGauntlet* fighter) {
        // Dead fighters can still be in the lists, so they are dropped here and don't hold the
        // frame.
        if (fighter && !fighter->dead) out.push_back({fighter->object().transform.position(), fighter->CameraReach()});
    };
    for (const PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners) add(p);
    for (const SpinnerBaseGauntlet* e : gm->spawnedEnemySpinners) add(e);
}

bool FightCameraGauntlet::FightRunning() const {
    const RunState* gm = RunState::instance();
    return gm && gm->currentGameState == GameStates::fight;
}

bool FightCameraGauntlet::FightEnded() const {
    const FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance();
    return fight && fight->fightEnded;
}
