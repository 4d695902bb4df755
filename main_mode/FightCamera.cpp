/*
 * Feeds the arena camera with the position and reach of the fighters not yet destroyed, and with
 * the fight's state; without a GameManager it adds no subjects and both state queries answer
 * false.
 */
#include "main_mode/FightCamera.h"

#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Object.h"

void FightCamera::Subjects(std::vector<Subject>& out) const {
    const GameManager* gm = GameManager::instance();
    if (!gm) return;
    auto add = [&out](const CharacterBase* fighter) {
        if (fighter && !fighter->destroyed) out.push_back({fighter->object().transform.position(), fighter->CameraReach()});
    };
    for (const PlayerSpinner* p : gm->players) add(p);
    for (const CharacterBase* e : gm->enemies) add(e);
}

bool FightCamera::FightRunning() const {
    const GameManager* gm = GameManager::instance();
    // The end flag overrides the start flag when both are set.
    return gm && gm->fightStartedBool && !gm->fightEndedBool;
}

bool FightCamera::FightEnded() const {
    const GameManager* gm = GameManager::instance();
    return gm && gm->fightEndedBool;
}
