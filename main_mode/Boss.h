#pragma once
#include <vector>

#include "main_mode/CharacterBase.h"
#include "platform/core/Signal.h"

class BossAttack;

// A boss of a boss level: large, standing still (its body stays kinematic
// through the fight until a freeze ends), pushing player spinners off its
// body and hurting them with its attacking parts. Its health and damage are
// set when the fight starts.
class Boss : public CharacterBase {
public:
    static constexpr float kRemoveDelay = 1.25f;
    static constexpr float kBodyPush = 1.25f;
    static constexpr float kBossIconHeight = 3;
    static inline const std::string kTag = "Boss";

    int bossTemplateIndex = 0;
    int scrapReward = 0;
    float animationSpeed = 1;  // 0 while frozen: the parts stop circling
    bool playingDead = false;  // the "Dead" animation
    std::vector<BossAttack*> attacks;  // its children's parts, in spawn order

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnDestroy() override;
    void FreezeIt(float freezeTime) override;
    void UnFreezeIt() override;
    float CameraReach() const override;
    void GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                float reboundForceMultiplier) override;

    // At the fight start: spinner levels x scrapRewardSpinnerMultiplier over
    // the enemy count, truncated.
    void ComputeScrapReward();

protected:
    void Defeat() override { Die(); }

private:
    void Die();
    int fightStartedId_ = -1;
    bool subscribed_ = false;
};
