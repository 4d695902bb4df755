/*
 * Runs a stationary enemy from its scrap reward to its removal. The reward is worked out when
 * fightStarted is raised, and the physics step then watches health and picks a target. Once health
 * is gone, Die takes the boss off the enemy list and leaves the object in place for kRemoveDelay
 * before destroying it.
 */
#include "main_mode/Boss.h"

#include <algorithm>

#include "main_mode/BossAttack.h"

#include "main_mode/LevelState.h"
#include "arena/HealthBar.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SpinnerBase.h"
#include "main_mode/TuningManager.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"

void Boss::Awake() {
    CharacterBase::Awake();
    freezeIconHeight = kBossIconHeight;
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kEnemyColor);
}

void Boss::Start() {
    LevelState* gm = LevelState::instance();
    // subscribed_ prevents a second handler and tells OnDestroy whether there is one to remove.
    if (!gm || subscribed_) return;
    fightStartedId_ = gm->fightStarted.Add([this] { ComputeScrapReward(); });
    subscribed_ = true;
}

void Boss::OnDestroy() {
    if (subscribed_)
        if (LevelState* gm = LevelState::instance()) gm->fightStarted.Remove(fightStartedId_);
    subscribed_ = false;
    CharacterBase::OnDestroy();
}

// Shares the players' total worth among the enemies: levels 3 and 5 at 10 each make 80, so 40 with
// two enemies. The division drops any remainder, and an empty enemy list leaves the reward
// unchanged.
void Boss::ComputeScrapReward() {
    const LevelState* gm = LevelState::instance();
    const TuningManager* tuning = TuningManager::instance();
    if (!gm || gm->enemies.empty()) return;
    const int perLevel = tuning ? tuning->scrapRewardSpinnerMultiplier : 10;
    long long sum = 0;
    for (const PlayerSpinner* p : gm->players) sum += static_cast<long long>(p->level) * perLevel;
    scrapReward = static_cast<int>(sum / static_cast<long long>(gm->enemies.size()));
}

void Boss::FixedUpdate() {
    if (destroyed || !FightRunning()) return;
    if (health <= 0) {
        Die();
        return;
    }
    // A boss never moves by itself; its target only aims its animations.
    if (!currentTarget) currentTarget = PickTarget(LevelState::instance()->players);
}

void Boss::OnContactBegin(const eng::Contact& contact) {
    // Contacts with anything not tagged as a player spinner are ignored, as are all contacts after
    // death.
    if (destroyed || !contact.other || contact.other->tag != PlayerSpinner::kTag) return;
    if (auto* player = contact.other->GetComponent<PlayerSpinner>()) player->GetPushed(this, kBodyPush);
}

void Boss::FreezeIt(float freezeTime) {
    CharacterBase::FreezeIt(freezeTime);
    animationSpeed = 0;
}

void Boss::UnFreezeIt() {
    CharacterBase::UnFreezeIt();
    animationSpeed = 1;
}

void Boss::GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                  float reboundForceMultiplier) {
    CharacterBase::GetHit(hitter, collision, damageMultiplier, reboundForceMultiplier);
    PlayerSpinner::AfterHitOnEnemy(hitter, collision);
}

void Boss::Die() {
    // Makes repeated calls harmless, so one boss reports one kill.
    if (destroyed) return;
    health = 0;
    if (LevelState* gm = LevelState::instance()) {
        // Removed before the event is raised, so listeners see a list without this boss.
        std::erase(gm->enemies, this);
        gm->enemyDestroyed.Raise(*this);
    }
    currentTarget = nullptr;
    // As a trigger, the body no longer blocks spinners while it waits to be removed.
    if (auto* collider = object().GetComponent<eng::CircleCollider>()) collider->isTrigger = true;
    playingDead = true;
    HideStateIcons();
    if (healthBar) healthBar->object().SetActive(false);
    Invoke("RemoveBoss", kRemoveDelay, [this] { engine().Destroy(&object()); });
    ChallengeProgress::Report(ChallengeType::KillBoss, 1);
    destroyed = true;
}

// The longest reach among the attacks, or 0 when there are none.
float Boss::CameraReach() const {
    float reach = 0;
    for (const BossAttack* part : attacks) reach = std::max(reach, part->reach);
    return reach;
}
