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

protected:
    bool IsOrdinaryEnemy() const override { return true; }
    void AfterDeath() override;
};
