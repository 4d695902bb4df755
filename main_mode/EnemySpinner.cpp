/*
 * Runs an enemy spinner through the fight: a physics step either destroys it, finds it a target or
 * moves it, and touching a player spinner deals that spinner a hit. Contacts, steps and
 * destruction all do nothing once the destroyed flag is set, so a kill is not counted again.
 */
#include "main_mode/EnemySpinner.h"

#include "main_mode/LevelState.h"
#include "arena/HealthBar.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"

void EnemySpinner::Awake() {
    SpinnerBase::Awake();
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kEnemyColor);
}

void EnemySpinner::FixedUpdate() {
    if (destroyed || !FightRunning()) return;
    if (health <= 0) {
        DestroySpinner();
        return;
    }
    const LevelState* gm = LevelState::instance();
    if (!currentTarget) {
        // Picking a target uses up the step; movement begins on a later one.
        currentTarget = PickTarget(gm->players);
        return;
    }
    // Time counts only while there is a target, and a contact with a living player spinner sets it
    // back to 0.
    slowDownTimer += eng::Time::fixedDeltaTime;
    MakeSpinnerMove(GetTargetDirection(), slowDownTimer > slowdownTreshHold);
}

void EnemySpinner::OnContactBegin(const eng::Contact& contact) {
    if (destroyed || !contact.other || contact.other->tag != PlayerSpinner::kTag) return;
    auto* player = contact.other->GetComponent<PlayerSpinner>();
    if (!player || player->destroyed) return;
    slowDownTimer = 0;
    player->GetHit(this, contact, 1, 1);
}

void EnemySpinner::GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                          float reboundForceMultiplier) {
    SpinnerBase::GetHit(hitter, collision, damageMultiplier, reboundForceMultiplier);
    PlayerSpinner::AfterHitOnEnemy(hitter, collision);
}

void EnemySpinner::DestroySpinner() {
    if (destroyed) return;
    SpinnerBase::DestroySpinner();
    if (LevelState* gm = LevelState::instance()) {
        // The roster entry goes before the signal is raised, so listeners see the list without
        // this spinner.
        std::erase(gm->enemies, this);
        gm->enemyDestroyed.Raise(*this);
    }
    if (spinnerCollider) spinnerCollider->isTrigger = true;  // nothing bounces off it any more
    ChallengeProgress::Report(ChallengeType::Kill, 1);
    ForgetTargetOf(currentTarget);
}
