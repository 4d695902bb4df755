/*
 * Runs a player's spinner through a fight: each physics step advances its repeat-hit timer and
 * then either picks a target or moves towards it, while the contact callbacks turn touches into
 * hits. The timer and the callbacks meet in collisionCheck, which FixedUpdate opens and a lasting
 * contact uses up. A hit pays its coins first and then goes to the enemy's GetHit. Both ways of
 * leaving the fight take the spinner off the level's roster.
 */
#include "main_mode/PlayerSpinner.h"

#include <cmath>

#include "foundation/Extension.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "arena/BattleEffects.h"
#include "main_mode/BonusSpinners.h"
#include "main_mode/Boss.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/LevelState.h"
#include "arena/HealthBar.h"
#include "main_mode/LevelProgressionFiller.h"
#include "main_mode/SkillCaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"

void PlayerSpinner::Awake() {
    SpinnerBase::Awake();
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kPlayerColor);
}

void PlayerSpinner::Start() { SpinnerBase::Start(); }

void PlayerSpinner::FixedUpdate() {
    if (destroyed || !FightRunning()) return;
    // Zero health ends the spinner here, before it can move or open another repeat hit in this
    // step.
    if (health <= 0) {
        DestroySpinner();
        return;
    }
    timerStarted = true;
    hitTimer += eng::Time::fixedDeltaTime;
    // The timer runs whether or not anything is touched, and an opened flag stays open until a
    // contact uses it or a landed hit resets it.
    if (hitTimer > kRepeatHitSeconds) {
        hitTimer = 0;
        collisionCheck = true;
    }
    const LevelState* gm = LevelState::instance();
    if (!currentTarget) {
        currentTarget = PickTarget(gm->enemies);
        return;  // moves from the next step on
    }
    MakeSpinnerMove(GetTargetDirection(), false);
}

// A new touch hits at once, without looking at collisionCheck; the timer limits only contacts that
// last.
void PlayerSpinner::OnContactBegin(const eng::Contact& contact) {
    if (destroyed || !contact.other) return;
    eng::Object& other = *contact.other;
    if (other.tag == EnemySpinner::kTag) {
        if (auto* enemy = other.GetComponent<EnemySpinner>()) HitEnemy(*enemy, contact);
    } else if (other.tag == Boss::kTag) {
        if (auto* boss = other.GetComponent<Boss>()) HitEnemy(*boss, contact);
    }
}

void PlayerSpinner::OnContactStay(const eng::Contact& contact) {
    if (!collisionCheck || destroyed || !contact.other) return;
    if (contact.other->tag == EnemySpinner::kTag) {
        // Closed before the hit, because HitEnemy returns early for a destroyed enemy and would
        // then leave the flag open.
        collisionCheck = false;
        if (auto* enemy = contact.other->GetComponent<EnemySpinner>()) HitEnemy(*enemy, contact);
        return;
    }
    // The first three such reports are let pass and the fourth closes the flag, which then waits
    // for the timer again. The count is not cleared by a hit, so it carries over to the next
    // opening.
    if (++collisionCheckCount > kStrayContactLimit) {
        collisionCheckCount = 0;
        collisionCheck = false;
    }
}

void PlayerSpinner::HitEnemy(CharacterBase& enemy, const eng::Contact& contact) {
    if (enemy.destroyed) return;
    // Paid before the hit, so the coin text is placed where the enemy stands before the hit takes
    // effect.
    EarnHitReward(enemy);
    enemy.GetHit(this, contact, 1, 1);
}

// The text gets the unrounded reward while the wallet gets whole coins: 2.5 pays 2 and 3.5 pays 4.
void PlayerSpinner::EarnHitReward(const CharacterBase& enemy) const {
    const eng::Vec3 above = enemy.object().transform.position() + eng::Vec3{0, kCoinTextHeight, 0};
    BattleEffects::Get().CoinText(above, Extension::FormatFloatWithPrefix(hitReward, true, true));
    // Half to even, the rounding mode in force by default.
    if (LevelState* gm = LevelState::instance()) gm->AddMoney(static_cast<int>(std::nearbyint(hitReward)));
}

void PlayerSpinner::GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                           float reboundForceMultiplier) {
    SpinnerBase::GetHit(hitter, collision, damageMultiplier, reboundForceMultiplier);
}

void PlayerSpinner::ShowSpark(eng::Vec3 point) const { BattleEffects::Get().Spark(point, kSparkSeconds); }

void PlayerSpinner::DestroySpinner() {
    if (destroyed) return;
    SpinnerBase::DestroySpinner();
    // Erasing shifts the roster, so this must not be called from inside a loop over players.
    if (LevelState* gm = LevelState::instance()) std::erase(gm->players, this);
    ForgetTargetOf(currentTarget);
}

void PlayerSpinner::OnDestroy() {
    if (bonusSpinner)
        if (BonusSpinners* bonus = BonusSpinners::instance()) bonus->OfferGone(this);
    // A spinner removed in any other way leaves the roster too.
    if (LevelState* gm = LevelState::instance()) std::erase(gm->players, this);
    SpinnerBase::OnDestroy();
}

void PlayerSpinner::AfterHitOnEnemy(CharacterBase* hitter, const eng::Contact& collision) {
    // A null hitter or one that is not a player spinner fails the cast, and none of the effects
    // below happen.
    auto* player = dynamic_cast<PlayerSpinner*>(hitter);
    if (!player) return;
    if (SoundManager* sound = SoundManager::instance()) sound->HitSound();
    VibratePop::Vibrate();
    player->ResetHitTimer();
    player->ShowSpark(collision.point);
    // The bar sums the enemies' current health, so the damage must already be taken off when this
    // runs.
    if (LevelProgressionFiller* filler = LevelProgressionFiller::instance()) filler->UpdateProgressionFiller();
    if (SkillCaster* caster = SkillCaster::instance()) caster->ChargeAbilities();
}
