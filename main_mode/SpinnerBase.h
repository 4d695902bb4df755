#pragma once
#include "main_mode/CharacterBase.h"

namespace eng {
class CircleCollider;
}

// A spinning top fighter (player or enemy), as opposed to a boss: it chases
// its target, and when defeated it flies out of the arena.
class SpinnerBase : public CharacterBase {
public:
    static constexpr float kRemoveDelay = 1.5f;  // seconds from defeat to removal
    static constexpr float kSlowDownDivisor = 3;
    static constexpr float kFlyOutForceUnit = 50;
    static constexpr int kFlyOutLayer = 20;

    eng::CircleCollider* spinnerCollider = nullptr;
    float moveSpeed = 1;  // steering acceleration scale
    float hitReward = 0;  // coins per landed hit

    void Awake() override;
    void Start() override;
    // Defeat: health 0, flies out, removed kRemoveDelay later; ignores a
    // second call.
    virtual void DestroySpinner();
    // Survivors of a level bounce on the spot until the scene ends.
    void Celebrate();
    // A short side-to-side shake of the look (not the body): the answer to a
    // merge the board refuses.
    void ShakeRefused();

    // One fixed step of steering towards `direction`: acceleration and speed
    // limit from the tuning, both a third when slowed.
    void MakeSpinnerMove(eng::Vec3 direction, bool slowDown);
    void MakeSpinnerFlyOutOfTheArena(bool backwards);

protected:
    void Defeat() override { DestroySpinner(); }
    // Player spinners fly out towards -z (past the camera), enemies away.
    virtual bool FliesBackwards() const { return false; }
};

