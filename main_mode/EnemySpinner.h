#pragma once
#include "main_mode/SpinnerBase.h"

// A spinner of the level's enemy side. It hunts player spinners and slows to
// a third when it has not touched one for slowdownTreshHold seconds.
class EnemySpinner : public SpinnerBase {
public:
    static inline const std::string kTag = "Enemy";

    float slowDownTimer = 0;
    float slowdownTreshHold = 5;

    void Awake() override;
    void FixedUpdate() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                float reboundForceMultiplier) override;
    void DestroySpinner() override;
};
