/*
 * Resolves the player's side of a fight, from contact to death. OnContactBegin picks out enemies
 * and bosses during the fight state, Hit exchanges the damage and rewards, and KnockBack then
 * separates the two if this spinner survived. GetHit puts the defensive power-ups in front of the
 * base class's damage, and AfterDeath tells RunState of the loss and may bring in a replacement.
 * PowerUpManager is asked at each of these stages, so the order of the calls decides how effects
 * combine.
 */
#include "gauntlet/PlayerSpinnerGauntlet.h"

#include <cmath>

#include "arena/BattleEffects.h"
#include "arena/HealthBar.h"
#include "arena/Layers.h"
#include "content/GauntletCatalog.h"
#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "gauntlet/AbilityManager.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/BossSpinnerGauntlet.h"
#include "gauntlet/EnemySpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunState.h"
#include "gauntlet/TutorialManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "services/EventManagerGauntlet.h"

namespace {
constexpr float kSparkSeconds = 0.25f;
constexpr float kCoinTextHeight = 2;
}  // namespace

void PlayerSpinnerGauntlet::Awake() {
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kPlayerColor);
    // Saved before the next line, which replaces health with the value the power-ups give.
    healthBeforeEffects = health;
    health = PowerUpManager::Get().CheckForHealthPowerUps(health, *this);
}

void PlayerSpinnerGauntlet::FindEnemy() {
    if (RunState* gm = RunState::instance()) PickTarget(gm->spawnedEnemySpinners);
}

void PlayerSpinnerGauntlet::OnContactBegin(const eng::Contact& contact) {
    if (dead || !contact.other) return;
    RunState* gm = RunState::instance();
    if (!gm || gm->currentGameState != GameStates::fight) return;
    if (contact.other->tag == EnemySpinnerGauntlet::kTag) {
        if (auto* enemy = contact.other->GetComponent<EnemySpinnerGauntlet>()) Hit(*enemy, false, contact);
    } else if (contact.other->tag == BossSpinnerGauntlet::kTag) {
        if (auto* boss = contact.other->GetComponent<BossSpinnerGauntlet>()) Hit(*boss, true, contact);
    } else {
        return;
    }
    // A set vfxSoundPlayed silences one hit sound and is then cleared, so the next contact sounds
    // again.
    if (!vfxSoundPlayed) {
        if (SoundManager* s = SoundManager::instance()) s->HitSound();
    } else {
        vfxSoundPlayed = false;
    }
}

void PlayerSpinnerGauntlet::Hit(SpinnerBaseGauntlet& other, bool boss, const eng::Contact& contact) {
    if (other.dead) return;
    VibratePop::Vibrate();
    if (!boss) other.slowDownTimer = 0;
    BattleEffects::Get().Spark(contact.point, kSparkSeconds);
    PowerUpManager& powers = PowerUpManager::Get();
    // The bonuses compound in this order. If the power-ups return 10, a first blow of 50 makes it
    // 15, and a frenzy multiplier of 0.5 then makes it 22.5. The first blow is asked for until
    // everHit is set below.
    float dmg = powers.CheckForDamagePowerUps(damage, *this, other);
    if (!everHit) {
        const float b = powers.CheckForFirstBlow(*this);
        if (b > 0) dmg *= 1 + b / 100;
    }
    if (frenzy) dmg += dmg * frenzyDamageMultiplier;
    other.GetHit(dmg, this, false);
    everHit = true;
    // A frozen opponent does not strike back. Whether this spinner's own blow has just killed it
    // is not checked here, so the exchange still goes both ways.
    if (!other.frozen) GetHit(other.damage, &other, false);
    AbilityManager::Get().ChargeAbilities();
    if (TutorialManagerGauntlet* lessons = TutorialManagerGauntlet::instance()) lessons->OnPlayerContact();
    EarnRewardOnHit(other);
    // Comes after both blows, so a spinner that died in the exchange neither pushes nor is pushed.
    if (health > 0 && !dead) KnockBack(other, boss ? kBossKnockBoss : kEnemyKnock, boss ? kBossKnockSelf : kEnemyKnock);
}

void PlayerSpinnerGauntlet::KnockBack(SpinnerBaseGauntlet& other, float otherKnock, float selfKnock) {
    eng::Vec3 u = object().transform.position() - other.object().transform.position();
    const float len = u.Length();
    // Two spinners at the same spot have no direction between them; the zero vector leaves the
    // choice to the random scatter and avoids a division by zero.
    u = len > 1e-5f ? u * (1 / len) : eng::Vec3{};
    eng::Random& r = GameRandom::Get();
    // A random point on the unit sphere, of which x and z scatter the push.
    const float z = r.Range(-1.0f, 1.0f), a = r.Range(0.0f, 2 * eng::kPi), s = std::sqrt(1 - z * z);
    u = u + eng::Vec3{s * std::cos(a), 0, z} * kKnockScatter;
    u.y = 0;
    // Scatter and flattening change the length, so the vector is scaled back to 1 and the knock
    // constants stay exact speeds. If almost nothing is left, there is no push.
    const float ul = u.Length();
    if (ul <= 1e-5f) return;
    u = u * (1 / ul);
    // The vector points from the opponent to this spinner, hence the minus sign. VelocityChange
    // ignores mass, so heavy and light bodies gain the same speed.
    if (other.rb && !other.dead && !other.rb->isKinematic()) other.rb->AddForce(u * -otherKnock, eng::ForceMode::VelocityChange);
    if (rb) rb->AddForce(u * selfKnock, eng::ForceMode::VelocityChange);
}

// Truncates twice. With a = 2, b = 1.5 and c = 0.25, level 3 gives 4.5, cut to 4; wave 5 doubles
// it to 8. Without the first cut it would be 9.
int PlayerSpinnerGauntlet::HitReward(int level, int wave) {
    const GauntletCatalog& c = GauntletCatalog::Shipped();
    const float base = std::trunc(c.aValue_HitReward * std::pow(c.bValue_HitReward, static_cast<float>(level - 1)));
    return static_cast<int>(std::trunc(base * (c.cValue_HitReward * static_cast<float>(wave - 1) + 1)));
}

// Without a RunState the reward is worked out for wave 1.
int PlayerSpinnerGauntlet::EarnRewardOnHit(const CharacterBaseGauntlet& enemy) const {
    const RunState* gm = RunState::instance();
    const int coins = HitReward(spinnerLevel, gm ? gm->Wave() : 1);
    const eng::Vec3 above = enemy.object().transform.position() + eng::Vec3{0, kCoinTextHeight, 0};
    BattleEffects::Get().CoinText(above, Extension::FormatFloatWithPrefix(static_cast<float>(coins), false, true));
    BalanceManagerGauntlet::GainCoins(static_cast<float>(coins));
    if (auto* events = EventManagerGauntlet::instance())
        events->GauntletCashEarnOnHit(dynamic_cast<const BossSpinnerGauntlet*>(&enemy) ? "boss" : "spinner", coins,
                                      spinnerLevel, enemy.spinnerLevel);
    return coins;
}

void PlayerSpinnerGauntlet::GetHit(float amount, CharacterBaseGauntlet* hitter, bool zapHit) {
    PowerUpManager& powers = PowerUpManager::Get();
    // A dodged hit ends here, so it can neither start the ghost form nor heal through bloodthirst.
    if (powers.CheckForDodge(*this) || invulnerable) return;
    const float ghost = powers.CheckForGhostForm(*this);
    if (ghost > 0) {
        CancelInvoke("GhostForm");
        invulnerable = true;
        // The flag set above blocks later hits until this timer clears it after ghost seconds.
        Invoke("GhostForm", ghost, [this] { invulnerable = false; });
        // This hit is still taken.
        health -= amount;
        UpdateHealthBar();
        if (health <= 0) Die();
    } else {
        SpinnerBaseGauntlet::GetHit(amount, hitter, zapHit);
    }
    // Bloodthirst must not heal a spinner that this hit has killed. Its value is a percentage: 5
    // is passed to Heal as 0.05.
    if (dead) return;
    const float h = powers.CheckForBloodthirst(*this);
    if (h > 0) Heal(h / 100);
}

void PlayerSpinnerGauntlet::AfterDeath() {
    FlyOut(1);
    RunState* gm = RunState::instance();
    if (!gm) return;
    // The dead spinner is reported before a replacement is built, so the run handles the loss
    // first.
    gm->PlayerSpinnerGone(*this);
    // The survivor power-up: a replacement some levels below the best of the
    // fight's start, off the cells, joining the fight on its next frame.
    const int drop = PowerUpManager::Get().CheckForSurvivor(*this);
    if (drop <= 0 || !createReplacement) return;
    // The drop counts down from the best template at the fight's start: a best of 6 and a drop of
    // 2 ask for index 4.
    PlayerSpinnerGauntlet* made = createReplacement(gm->highestPlayerSpinnerOnTheBoard - drop, object().transform.position());
    if (!made) return;  // no spawner
    PlayerSpinnerGauntlet& replacement = *made;
    if (replacement.rb) replacement.rb->SetKinematic(false);
    // Joins the run's list before the save is requested.
    gm->spawnedPlayerSpinners.push_back(&replacement);
    gm->SavePlayerSpinners();
}
