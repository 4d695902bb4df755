/*
 * Moves a spinner through its rigidbody and plays its exit, refusal and celebration motions. While
 * it fights, MakeSpinnerMove changes the velocity step by step under a speed cap. DestroySpinner
 * ends that phase: it marks the spinner as destroyed, throws the body out of the arena by physics
 * and removes the object after a delay. The shake and the celebration move only child transforms,
 * so they leave the body alone.
 */
#include "main_mode/SpinnerBase.h"

#include <algorithm>
#include <cmath>

#include "arena/HealthBar.h"
#include "main_mode/TuningManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr const char* kRemove = "RemoveSpinner";
constexpr float kCelebrateHeight = 1;
constexpr float kCelebrateSeconds = 1;
constexpr int kCelebrateVibrato = 2;
constexpr float kRefusedShake = 0.28f;  // world units to each side
constexpr float kRefusedSeconds = 0.35f;
constexpr int kRefusedVibrato = 8;
}  // namespace

void SpinnerBase::Awake() {
    CharacterBase::Awake();
    spinnerCollider = object().GetComponent<eng::CircleCollider>();
}

void SpinnerBase::Start() {}

void SpinnerBase::MakeSpinnerMove(eng::Vec3 direction, bool slowDown) {
    // A kinematic body is not driven by velocity, so there is nothing to steer.
    if (!rb || rb->isKinematic()) return;
    const TuningManager* tuning = TuningManager::instance();
    const float speedMultiplier = tuning ? tuning->speedMultiplier : 1.0f;
    float limit = tuning ? tuning->speedCap : 1.0f;
    // The frenzy value is an addition to 1: 0.5 makes the acceleration 1.5 times as large, while
    // the speed cap stays the same.
    float acceleration = moveSpeed * speedMultiplier * (1 + frenzySpeedMultiplier);
    if (slowDown) {
        // Acceleration and cap are divided alike; lowering only the acceleration would still let
        // the spinner reach full speed in time.
        acceleration /= kSlowDownDivisor;
        limit /= kSlowDownDivisor;
    }
    // One fixed step of the acceleration, then the cap (direction kept).
    eng::Vec3 v = rb->velocity() + direction * (acceleration * eng::Time::fixedDeltaTime);
    const float speed = v.Length();
    // Scales the whole vector: a speed of 10 under a cap of 8 is multiplied by 0.8. The test for
    // speed above 0 keeps the division valid.
    if (speed > limit && speed > 0) v = v * (limit / speed);
    rb->SetVelocity(v);
}

void SpinnerBase::DestroySpinner() {
    // Later calls do nothing, so the removal is queued once and the body is thrown once.
    if (destroyed) return;
    health = 0;
    // The object outlives its defeat by kRemoveDelay, which leaves time for the flight to be seen.
    Invoke(kRemove, kRemoveDelay, [this] { engine().Destroy(&object()); });
    destroyed = true;  // stops acting at once
    MakeSpinnerFlyOutOfTheArena(FliesBackwards());
}

void SpinnerBase::MakeSpinnerFlyOutOfTheArena(bool backwards) {
    HideStateIcons();
    if (healthBar) healthBar->object().SetActive(false);
    // The layer changes for the whole flight, and also for a spinner without a body, which returns
    // just below.
    object().layer = kFlyOutLayer;
    if (!rb) return;
    // Comes before the forces, since a kinematic body does not respond to them. Rotation is
    // released for the torque, and the floor is opened so that the body can drop out of view.
    rb->SetKinematic(false);
    rb->freezeRotation = false;
    rb->useGravity = true;
    rb->fallThroughFloor = true;
    eng::Random& r = GameRandom::Get();
    // The vertical part of a uniform point inside the unit sphere.
    const float spin = r.Range(-1.0f, 1.0f) * std::cbrt(r.Value());
    const float spinK = static_cast<float>(r.Range(2, 3));
    const float upK = static_cast<float>(r.Range(10, 15));
    const float awayK = static_cast<float>(r.Range(8, 11));
    rb->AddTorque(spin * spinK * kFlyOutForceUnit, eng::ForceMode::Acceleration);
    // The sign turns only the z part of the push; the upward part is the same in both directions.
    const float away = (backwards ? -1.0f : 1.0f) * awayK * kFlyOutForceUnit;
    rb->AddForce({0, upK * kFlyOutForceUnit, away}, eng::ForceMode::Acceleration);
}

void SpinnerBase::ShakeRefused() {
    if (!modelTop) return;
    eng::Transform* t = &modelTop->transform;
    // Ends a shake still in progress first, because two punches would write the same
    // localPosition. The new one is bound to modelTop below so that this call can find it.
    engine().tweens.KillTarget(modelTop, true);
    engine()
        .tweens
        .Punch([t] { return t->localPosition; }, [t](eng::Vec3 v) { t->localPosition = v; }, {kRefusedShake, 0, 0},
               kRefusedSeconds, kRefusedVibrato, 1.0f)
        .SetTarget(modelTop);
}

void SpinnerBase::Celebrate() {
    const auto& children = object().children();
    // Takes the first two children by position in the list, or fewer if there are not that many,
    // so the order of the children decides what jumps.
    for (size_t i = 0; i < std::min<size_t>(2, children.size()); ++i) {
        eng::Transform* t = &children[i]->transform;
        engine()
            .tweens
            .Punch([t] { return t->localPosition; }, [t](eng::Vec3 v) { t->localPosition = v; },
                   {0, kCelebrateHeight, 0}, kCelebrateSeconds, kCelebrateVibrato, 1.0f)
            .SetTarget(children[i])
            .SetLoops(-1);
    }
}
