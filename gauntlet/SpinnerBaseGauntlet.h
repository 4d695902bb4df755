#pragma once
#include <vector>

#include "foundation/GameRandom.h"
#include "gauntlet/CharacterBaseGauntlet.h"
#include "platform/core/Math.h"

enum class SpinnerStates { idle = 0, fight = 1 };

// A gauntlet spinner: it joins the fight when the wave's fight starts, steers
// at its target with a capped speed, and can be healed, frozen or frenzied.
class SpinnerBaseGauntlet : public CharacterBaseGauntlet {
public:
    static constexpr float kSteering = 1.4f;      // acceleration per unit of moveSpeed, units/s^2
    static constexpr float kSpeedCap = 3.2f;      // units/s
    static constexpr float kSlowSpeedCap = 1.6f;  // an enemy long unhit
    static constexpr float kFreeMoveSteering = 7;

    float slowdownTreshHold = 5;  // seconds unhit before an enemy slows down
    SpinnerStates currentState = SpinnerStates::idle;
    float moveSpeed = 1;
    bool bonusSpinner = false;
    CharacterBaseGauntlet* currentEnemy = nullptr;
    bool frozen = false;
    bool frenzy = false;
    float frenzyDamageMultiplier = 0;
    float frenzySpeedMultiplier = 0;
    float slowDownTimer = 0;
    bool freeMove = false;
    eng::Vec3 freeFlowTarget;

    void SwithStates(SpinnerStates state);
    void Celebrate() { freeMove = true; }
    virtual void Heal(float healMultiplier);
    void FreezeIt(float waitTime);
    void UnFreezeIt();
    void FrenzyMode(float waitTime, float speedMultiplier, float damageMultiplier);
    void DisableFrenzyMode() { frenzy = false; }
    virtual void FindEnemy() {}

    void FixedUpdate() override;
    void Update() override;

protected:
    // Targets a uniformly random live member of `side`; keeps the old
    // target when none is left.
    template <class T>
    void PickTarget(const std::vector<T*>& side);
    // Death: released to the physics, thrown up and pushed along z by
    // `push` (whole units of force), out of the fight's layers.
    void FlyOut(float push);
    virtual bool IsOrdinaryEnemy() const { return false; }
    void FightAction();
    void FreeMove();
    bool SlowedDown() const { return slowDownTimer > slowdownTreshHold; }
};

template <class T>
void SpinnerBaseGauntlet::PickTarget(const std::vector<T*>& side) {
    std::vector<T*> live;
    for (T* c : side)
        if (!c->dead) live.push_back(c);
    if (!live.empty()) currentEnemy = live[static_cast<size_t>(GameRandom::Get().Range(0, static_cast<int>(live.size())))];
}
