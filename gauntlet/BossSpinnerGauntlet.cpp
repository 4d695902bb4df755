/*
 * Gives a boss its target, derives its health and damage from a pool, and breaks it into two
 * smaller bosses when it dies. Each copy starts with half the initial stats and the next phase, so
 * splitting ends at phase three at the latest.
 */
#include "gauntlet/BossSpinnerGauntlet.h"

#include <algorithm>

#include "arena/HealthBar.h"
#include "arena/Layers.h"
#include "foundation/GameRandom.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/XPManagerGauntlet.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

void BossSpinnerGauntlet::Awake() {
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kEnemyColor);
    healthBeforeEffects = health;
}

void BossSpinnerGauntlet::FindEnemy() {
    if (RunState* gm = RunState::instance()) PickTarget(gm->spawnedPlayerSpinners);
}

void BossSpinnerGauntlet::SetStats(float healthValue, float damageValue, BossPhases phase) {
    maxHealth = healthValue;
    health = healthValue;
    healthBeforeEffects = healthValue;
    damage = damageValue;
    // Kept apart from health because Split halves the starting values, and health has been used up
    // by then.
    initialHealth = healthValue;
    initialDamage = damageValue;
    bossPhase = phase;
    UpdateHealthBar();
    eng::Log::Info("Gauntlet boss stats: health " + std::to_string(initialHealth) + ", damage " + std::to_string(initialDamage));
}

void BossSpinnerGauntlet::SetInitialBossStats(float pool) {
    // Damage is a quarter of health for each type. A pool of 1200 gives 400 and 100, 600 and 150,
    // or 400 and 100.
    switch (bossType) {
    case BossTypes::splitterOne: SetStats(pool / 3, pool / 3 * 0.25f, BossPhases::phaseOne); break;
    case BossTypes::splitterTwo: SetStats(pool * 0.5f, pool * 0.5f * 0.25f, BossPhases::phaseOne); break;
    case BossTypes::splitterThree: SetStats(pool / 3, pool / 12, BossPhases::phaseOne); break;
    }
}

void BossSpinnerGauntlet::AfterDeath() {
    FlyOut(-1);
    // Must come before EnemyGone, so that the copies are already in the enemy list when the run
    // learns of this death.
    Split();
    if (RunState* gm = RunState::instance()) gm->EnemyGone(*this);
    if (XPManagerGauntlet* xp = XPManagerGauntlet::instance()) xp->DropXP(*this);
}

void BossSpinnerGauntlet::Split() {
    if (splitted || bossType == BossTypes::splitterThree || bossPhase == BossPhases::phaseThree) return;
    splitted = true;
    const BossPhases next = bossPhase == BossPhases::phaseOne ? BossPhases::phaseTwo : BossPhases::phaseThree;
    int templateIndex = -1;
    // From phase one, splitterOne makes template 1 and splitterTwo template 2; from phase two only
    // splitterTwo splits again. Otherwise the index stays -1 and nothing is created.
    if (next == BossPhases::phaseTwo) templateIndex = bossType == BossTypes::splitterOne ? 1 : 2;
    else if (bossType == BossTypes::splitterTwo) templateIndex = 2;
    if (templateIndex < 0 || !createCopy) return;
    const eng::Vec3 at = object().transform.position();
    const float scale = next == BossPhases::phaseTwo ? kPhaseTwoScale : kPhaseThreeScale;
    for (const float side : {-0.6f, 0.6f}) {
        BossSpinnerGauntlet* copy = createCopy(templateIndex, at + eng::Vec3{side, 0, 0}, scale);
        if (!copy) return;  // no spawner: none of the copies
        BossSpinnerGauntlet& mini = *copy;
        // A boss that started with 400 health and 100 damage leaves two copies of 200 and 50.
        mini.SetStats(initialHealth / 2, initialDamage / 2, next);
        mini.SwithStates(SpinnerStates::fight);
        // Listed so that whatever walks the enemy list, such as the freeze ability, reaches the
        // copy too.
        if (RunState* gm = RunState::instance()) gm->spawnedEnemySpinners.push_back(&mini);
    }
}

float BossSpinnerGauntlet::CameraReach() const {
    constexpr float kPlainRadius = 0.5f;  // a plain fighter's radius, covered by the fighter margin
    // A collider radius of 0.8 adds 0.3; a radius up to 0.5, or no collider, adds nothing.
    return sphereCollider ? std::max(sphereCollider->radius - kPlainRadius, 0.0f) : 0.0f;
}
