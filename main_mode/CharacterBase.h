#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Object;
class Rigidbody;
struct Contact;
}  // namespace eng
class HealthBar;

// Base of every main-mode fighter: health, damage, its target, its body, the
// timed freeze and frenzy states and the hit and push rules shared by all.
class CharacterBase : public eng::Component {
public:
    static constexpr float kReboundSpeed = 4;        // velocity change of a rebound, units/s
    static constexpr float kReboundScatter = 0.3f;   // random sideways part of a rebound
    static constexpr float kIconHeight = 1.5f;       // state icons above a spinner, units
    static inline const std::string kFallTag = "Fall";

    CharacterBase* currentTarget = nullptr;
    eng::Rigidbody* rb = nullptr;
    eng::Object* modelTop = nullptr;
    float health = 100;
    float maxHealth = 100;
    float damage = 10;
    float frenzyDamageMultiplier = 0;
    float frenzySpeedMultiplier = 0;
    int level = 1;  // 1-based template level
    bool destroyed = false;
    bool frozen = false;
    bool frenzy = false;
    HealthBar* healthBar = nullptr;
    std::vector<eng::Object*> stateIcons;

    int templateIndex() const { return level - 1; }

    CharacterBase();
    ~CharacterBase() override;

    // The creation hook: finds the body and sets the physics layers up.
    void Awake() override;
    void OnDestroy() override;

    virtual void FreezeIt(float freezeTime);
    virtual void UnFreezeIt();
    virtual void HealIt(float healMultiplier);
    virtual void FrenzyIt(float waitTime, float speedMultiplier, float damageMultiplier);
    virtual void UnFrenzyIt();
    // `collision` is the contact that caused the hit, seen from either side
    // (only its point is read).
    virtual void GetHit(CharacterBase* hitter, const eng::Contact& collision, float damageMultiplier,
                        float reboundForceMultiplier);
    virtual void GetPushed(CharacterBase* hitter, float reboundForceMultiplier);
    // How far past a plain fighter's margin the fight camera keeps in view
    // round this one, world units (a boss's arms).
    virtual float CameraReach() const { return 0; }
    // The fall zone below the arena removes a fighter at once.
    void OnTriggerEnter(eng::Object& other) override;

    // The fight is running: started and not yet ended.
    static bool FightRunning();
    // Horizontal unit vector towards the target (zero without one).
    eng::Vec3 GetTargetDirection() const;
    // The damage one hit of this fighter deals before multipliers of the
    // hit itself: frenzy adds its share.
    float HitDamage(float damageMultiplier) const;

    // A uniformly random member of `roster` (game random), or none.
    template <class T>
    static CharacterBase* PickTarget(const std::vector<T*>& roster);

private:
    // Every fighter that exists, in no order: a removed fighter clears the
    // targets pointing at it from here instead of asking every object of
    // both scenes for a fighter.
    static std::vector<CharacterBase*>& Everyone();

protected:
    // Removing a fighter that was not defeated (the fall zone) counts as its
    // defeat, so the rosters never keep a fighter that is gone.
    virtual void Defeat() {}
    void Rebound(const CharacterBase& hitter, float reboundForceMultiplier);
    void ShowStateIcon(int kind, float seconds, float height);
    void HideStateIcons();
    void UpdateHealthBar();
    void ForgetTargetOf(CharacterBase* gone);
    float freezeIconHeight = kIconHeight;
};

#include "foundation/GameRandom.h"

template <class T>
CharacterBase* CharacterBase::PickTarget(const std::vector<T*>& roster) {
    if (roster.empty()) return nullptr;
    return roster[static_cast<size_t>(GameRandom::Get().Range(0, static_cast<int>(roster.size())))];
}
