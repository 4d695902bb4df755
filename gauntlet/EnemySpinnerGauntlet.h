#pragma once
#include <string>

#include "gauntlet/SpinnerBaseGauntlet.h"

// An ordinary gauntlet enemy: it chases a random player spinner and slows
// down when no one has hit it for a while.
class EnemySpinnerGauntlet : public SpinnerBaseGauntlet {
public:
    static inline const std::string kTag = "Enemy";

    void Awake() override;
    void FindEnemy() override;
    // A hit that is not itself a zap may pass a share of its damage to two
    // other ordinary enemies (the zap power-up).
    void GetHit(float damage, CharacterBaseGauntlet* hitter, bool zapHit) override;
    static constexpr size_t kZapTargets = 2;

protected:
    bool IsOrdinaryEnemy() const override { return true; }
    void AfterDeath() override;
};
