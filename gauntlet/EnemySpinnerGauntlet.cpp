#include "gauntlet/EnemySpinnerGauntlet.h"

#include "arena/HealthBar.h"
#include "arena/Layers.h"
#include "foundation/GameRandom.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

void EnemySpinnerGauntlet::Awake() {
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kEnemyColor);
    healthBeforeEffects = health;
}

void EnemySpinnerGauntlet::FindEnemy() {
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) PickTarget(gm->spawnedPlayerSpinners);
}

void EnemySpinnerGauntlet::AfterDeath() {
    FlyOut(-1);
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->EnemyGone(*this);
}
