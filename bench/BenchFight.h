#pragma once
// Shared by the fight benchmarks: the busiest ordinary fight, a full board
// (12 level-2 spinners) against 7 enemies of levels 1..7.
#include <vector>

#include "app/GameApp.h"
#include "main_mode/SpinnerFactory.h"
#include "arena/EnvironmentManager.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "meta/TutorialManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

// A fresh main scene with that line-up, fight started.
inline bool SetUpFight(GameApp& app) {
    app.engine().LoadSceneNow(1);
    app.Frame();
    // A new install's first purchase lesson would stay up: the board below is
    // set up by hand, not bought, and a fight never shows that lesson's mask.
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->DisableTutorialPanel();
    GameManager* gm = GameManager::instance();
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!gm || !env) return false;
    const std::vector<CharacterBase*> levelEnemies = gm->enemies;
    for (CharacterBase* e : levelEnemies) app.engine().Destroy(&e->object());
    gm->enemies.clear();
    for (PlayerSpinner* p : std::vector<PlayerSpinner*>(gm->players)) app.engine().Destroy(&p->object());
    gm->players.clear();
    for (SpawnPoint* slot : env->playerGridPositions) slot->ResetSpawnPoint();
    for (int i = 0; i < 12; ++i)
        gm->players.push_back(&SpinnerFactory::CreatePlayer(1, env->playerGridPositions[static_cast<size_t>(i)]->object().transform.position(),
                                                            gm->playerSpinnerParent));
    for (int i = 0; i < 7; ++i)
        gm->enemies.push_back(&SpinnerFactory::CreateEnemy(i, env->enemyGridPositions[static_cast<size_t>(i)]->object().transform.position(),
                                                           gm->playerSpinnerParent));
    app.Frame();
    gm->StartFight();
    return gm->fightStartedBool;
}

inline bool FightOn() {
    const GameManager* gm = GameManager::instance();
    return gm && !gm->fightEndedBool;
}
