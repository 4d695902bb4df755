/*
 * Moves a spinner by changing its rigidbody's velocity in each physics step. Update polls the run
 * state and takes an idle spinner into the fight, which releases its body and asks for a target.
 * FixedUpdate then steers at that target under a speed cap or, once freeMove is set, pulls toward
 * freeFlowTarget instead. Freeze and frenzy are timed states ended by named invokes, and a
 * kinematic body suspends all steering.
 */
#include "gauntlet/SpinnerBaseGauntlet.h"

#include <algorithm>

#include "arena/Layers.h"
#include "gauntlet/RunState.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Unit direction in the horizontal plane. Points closer than 1e-5 give a zero vector, which avoids
// a division by zero and makes the callers add no velocity.
eng::Vec3 FlatDirection(eng::Vec3 from, eng::Vec3 to) {
    eng::Vec3 d = to - from;
    d.y = 0;
    const float len = d.Length();
    return len <= 1e-5f ? eng::Vec3{} : d * (1 / len);
}
}  // namespace

void SpinnerBaseGauntlet::SwithStates(SpinnerStates state) {
    if (state == SpinnerStates::fight) {
        // A spinner frozen before the fight stays kinematic here; UnFreezeIt releases it later.
        if (rb && !frozen) rb->SetKinematic(false);
        FindEnemy();
    }
    currentState = state;
}

void SpinnerBaseGauntlet::Heal(float m) {
    // m is a share of maxHealth: at 150 of 200, m = 0.5 adds 100 and the cap leaves 200.
    health = std::min(health + maxHealth * m, maxHealth);
    UpdateHealthBar();
}

void SpinnerBaseGauntlet::FreezeIt(float waitTime) {
    // Dropping the pending thaw lets a new freeze replace the old end time; otherwise the earlier
    // timer would cut the new freeze short.
    CancelInvoke("UnFreezeIt");
    frozen = true;
    if (rb) rb->SetKinematic(true);
    Invoke("UnFreezeIt", waitTime, [this] { UnFreezeIt(); });
}

void SpinnerBaseGauntlet::UnFreezeIt() {
    frozen = false;
    if (rb && !dead) rb->SetKinematic(false);
}

void SpinnerBaseGauntlet::FrenzyMode(float waitTime, float speedMultiplier, float damageMultiplier) {
    // A second frenzy replaces the first, both its end time and its multipliers. DisableFrenzyMode
    // clears only the flag, so the multipliers mean something only while frenzy is set.
    CancelInvoke("DisableFrenzyMode");
    Invoke("DisableFrenzyMode", waitTime, [this] { DisableFrenzyMode(); });
    frenzy = true;
    frenzySpeedMultiplier = speedMultiplier;
    frenzyDamageMultiplier = damageMultiplier;
}

void SpinnerBaseGauntlet::Update() {
    if (dead) return;
    const RunState* gm = RunState::instance();
    if (gm && gm->currentGameState == GameStates::fight && currentState == SpinnerStates::idle)
        SwithStates(SpinnerStates::fight);
    if (IsOrdinaryEnemy()) slowDownTimer += engine().time.deltaTime;
}

void SpinnerBaseGauntlet::FixedUpdate() {
    if (dead || !rb || rb->isKinematic()) return;
    if (freeMove) {
        FreeMove();
        return;
    }
    if (currentState == SpinnerStates::fight) FightAction();
}

void SpinnerBaseGauntlet::FightAction() {
    const float dt = eng::Time::fixedDeltaTime;
    // The step that finds the target dead only looks for a new one; steering resumes in a later
    // step.
    if (currentEnemy && currentEnemy->dead) {
        FindEnemy();
    } else if (currentEnemy) {
        // The frenzy multiplier is an addition, so 0.5 means 1.5 times the steering, and frenzy
        // outranks the slowdown.
        const float k = frenzy ? 1 + frenzySpeedMultiplier : (IsOrdinaryEnemy() && SlowedDown() ? 0.5f : 1.0f);
        const eng::Vec3 d = FlatDirection(object().transform.position(), currentEnemy->object().transform.position());
        rb->SetVelocity(rb->velocity() + d * (moveSpeed * kSteering * k * dt));
    }
    const float limit = frenzy ? kSpeedCap * (1 + frenzySpeedMultiplier) : (SlowedDown() ? kSlowSpeedCap : kSpeedCap);
    const eng::Vec3 v = rb->velocity();
    const float speed = v.Length();
    // Scaling the whole vector keeps its direction: (3, 0, 4) has speed 5, and a limit of 3.2
    // turns it into (1.92, 0, 2.56).
    if (speed > limit) rb->SetVelocity(v * (limit / speed));
}

void SpinnerBaseGauntlet::FreeMove() {
    const eng::Vec3 d = FlatDirection(object().transform.position(), freeFlowTarget);
    rb->SetVelocity(rb->velocity() + d * (moveSpeed * kFreeMoveSteering * eng::Time::fixedDeltaTime));
}

void SpinnerBaseGauntlet::FlyOut(float push) {
    currentEnemy = nullptr;
    if (rb) {
        // The body must leave the kinematic state first, or the forces below would not move it.
        rb->SetKinematic(false);
        rb->freezeRotation = true;
        rb->useGravity = true;
        rb->fallThroughFloor = true;
        eng::Random& r = GameRandom::Get();
        rb->AddForce({0, static_cast<float>(r.RangeInclusive(15, 24)), 0}, eng::ForceMode::VelocityChange);
        rb->AddForce({0, 0, push * static_cast<float>(r.RangeInclusive(8, 11))}, eng::ForceMode::Force);
    }
    object().layer = Layers::kFlyingOut;
}
