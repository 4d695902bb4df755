/*
 * Enemies pick their target among the player's spinners, pass part of a hit on to their neighbours
 * and report their death to the run state and the experience manager.
 */
#include "gauntlet/EnemySpinnerGauntlet.h"

#include "arena/HealthBar.h"
#include "arena/Layers.h"
#include "foundation/GameRandom.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunState.h"
#include "gauntlet/XPManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

void EnemySpinnerGauntlet::Awake() {
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kEnemyColor);
    healthBeforeEffects = health;
}

void EnemySpinnerGauntlet::FindEnemy() {
    if (RunState* gm = RunState::instance()) PickTarget(gm->spawnedPlayerSpinners);
}

void EnemySpinnerGauntlet::GetHit(float amount, CharacterBaseGauntlet* hitter, bool zapHit) {
    if (dead || invulnerable) return;
    SpinnerBaseGauntlet::GetHit(amount, hitter, zapHit);
    // Zap damage ends here, so a zap cannot set off another and bounce between enemies.
    if (dead || zapHit) return;
    const float p = PowerUpManager::Get().CheckForZap(*this);
    RunState* gm = RunState::instance();
    if (p <= 0 || !gm) return;
    std::vector<EnemySpinnerGauntlet*> near;
    for (SpinnerBaseGauntlet* e : gm->spawnedEnemySpinners) {
        // Spinners of other classes, such as bosses, fail the cast and are not zapped.
        auto* other = dynamic_cast<EnemySpinnerGauntlet*>(e);
        if (other && other != this && !other->dead && near.size() < kZapTargets) near.push_back(other);
    }
    // Targets are gathered first, as a zap may kill and call EnemyGone while the list would still
    // be walked. A p of 30 on a hit of 50 deals 15 to each.
    for (EnemySpinnerGauntlet* other : near) other->GetHit(p / 100 * amount, hitter, true);
}

void EnemySpinnerGauntlet::AfterDeath() {
    FlyOut(-1);
    if (RunState* gm = RunState::instance()) gm->EnemyGone(*this);
    if (XPManagerGauntlet* xp = XPManagerGauntlet::instance()) xp->DropXP(*this);
}
