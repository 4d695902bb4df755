#pragma once
#include <array>
#include <vector>

#include "content/AbilityCatalog.h"
#include "foundation/CustomSingleton.h"

class AbilityItem;
namespace eng {
class Object;
}

// The ability bar of the gauntlet's fights: shown while a fight runs, its
// cards charge from the hits the player's spinners land and cast with a tap
// when full: freeze stops every enemy, heal mends every spinner of the
// player, frenzy makes them faster and harder-hitting for a while.
class AbilityCaster : public CustomSingleton<AbilityCaster> {
public:
    static constexpr float kFrenzySeconds = 3;
    // Charge after the first attempt's opening waves (the first ones are
    // gentler, while the cast is being learnt).
    static constexpr float kChargeBoost = 1.5f;
    static constexpr int kGentleWaves = 2;

    std::array<AbilityItem*, 3> items{};
    eng::Object* parent = nullptr;
    int casts = 0;  // in this scene

    AbilityCaster();
    void EnableCanvas();
    void DisableCanvas();
    void ChargeAbilities();
    // The charge one hit gives a card of `level`.
    float ChargePerHit(const AbilityInfo& info, int level) const;
    void CastAbilityEasyToUse(AbilityItem& item);
    void ApplyEffectEasyToUse(AbilityTypes type);

    void Update() override;

private:
    void Buff(eng::Object& fighter, int kind);
    // Hands the cast lesson what it needs of the bar.
    void OfferToTheCastLesson();
    bool boosted_ = true;
    bool shown_ = false;
};
