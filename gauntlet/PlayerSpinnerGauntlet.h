#pragma once
#include <functional>

#include "gauntlet/SpinnerBaseGauntlet.h"

namespace eng {
struct Contact;
}
class EnemySpinnerGauntlet;
class BossSpinnerGauntlet;

// The player's gauntlet spinner: every touch of an enemy or a boss exchanges
// one hit each way, pays coins, charges the abilities and knocks both apart.
class PlayerSpinnerGauntlet : public SpinnerBaseGauntlet {
public:
    static inline const std::string kTag = "Player";
    static constexpr float kEnemyKnock = 4;      // velocity change, units/s
    static constexpr float kBossKnockSelf = 7;
    static constexpr float kBossKnockBoss = 2;
    static constexpr float kKnockScatter = 0.3f;

    bool everHit = false;
    bool vfxSoundPlayed = false;
    // Builds the survivor power-up's replacement of a template index at a
    // place, off the cells; null when no spawner runs. The spawner hands it
    // to every spinner it builds, so the spinner needs no spawner type.
    std::function<PlayerSpinnerGauntlet*(int templateIndex, eng::Vec3 at)> createReplacement;

    void Awake() override;
    void FindEnemy() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void GetHit(float damage, CharacterBaseGauntlet* hitter, bool zapHit) override;
    // Coins for one hit by this spinner's level on the current wave.
    int EarnRewardOnHit(const CharacterBaseGauntlet& enemy) const;
    static int HitReward(int spinnerLevel, int wave);

protected:
    void AfterDeath() override;

private:
    void Hit(SpinnerBaseGauntlet& other, bool boss, const eng::Contact& contact);
    void KnockBack(SpinnerBaseGauntlet& other, float otherKnock, float selfKnock);
};
