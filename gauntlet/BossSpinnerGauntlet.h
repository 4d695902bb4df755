#pragma once
#include <functional>
#include <string>

#include "gauntlet/EnemySpinnerGauntlet.h"

enum class BossPhases { phaseOne = 0, phaseTwo = 1, phaseThree = 2 };
enum class BossTypes { splitterOne = 0, splitterTwo = 1, splitterThree = 2 };

// A splitting boss: its stats come from the wave's hit-point pool at fight
// start, and at death it leaves two half-strength copies of the next phase.
class BossSpinnerGauntlet : public SpinnerBaseGauntlet {
public:
    static inline const std::string kTag = "Boss";
    static constexpr float kPhaseTwoScale = 0.75f;  // of the template's size
    static constexpr float kPhaseThreeScale = 0.55f;

    BossPhases bossPhase = BossPhases::phaseOne;
    BossTypes bossType = BossTypes::splitterOne;
    bool splitted = false;
    float initialHealth = 0;
    float initialDamage = 0;
    // Builds one copy of the next phase from a boss template at a place and
    // a scale of the template's size; null when no spawner runs. The spawner
    // hands it to every boss it builds, so the boss needs no spawner type.
    std::function<BossSpinnerGauntlet*(int bossTemplate, eng::Vec3 at, float scale)> createCopy;

    void Awake() override;
    void FindEnemy() override;
    // `pool`: the wave's enemy hit points at fight start.
    void SetInitialBossStats(float pool);
    // Takes the given generation's stats: health and damage, and the phase.
    void SetStats(float healthValue, float damageValue, BossPhases phase);

protected:
    void AfterDeath() override;
    float CameraReach() const override;

private:
    void Split();
};
