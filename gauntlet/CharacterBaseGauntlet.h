#pragma once
#include "platform/core/Component.h"

namespace eng {
class Rigidbody;
class CircleCollider;
}  // namespace eng
class HealthBar;

// Base of every gauntlet fighter: health, damage, the hit and death rules
// and its bar. Health is in the templates' hit points.
class CharacterBaseGauntlet : public eng::Component {
public:
    static constexpr float kHideDelay = 1.0f;  // seconds from death to hiding

    float maxHealth = 100;
    float health = 100;
    float damage = 10;
    float healthBeforeEffects = 100;  // before power-up effects; the enemy pool reads it
    int spinnerLevel = 1;             // 1-based template level
    bool dead = false;
    bool invulnerable = false;
    HealthBar* healthBar = nullptr;
    eng::CircleCollider* sphereCollider = nullptr;
    eng::Rigidbody* rb = nullptr;

    void Start() override;
    // Ignored while invulnerable; the character dies at 0 or less.
    virtual void GetHit(float damage, CharacterBaseGauntlet* hitter, bool zapHit);
    // Ignored once dead.
    virtual void Die();
    void SetHealth(float input);
    void UpdateHealthBar();
    bool Alive() const { return !dead; }
    // How far past a plain fighter's margin the fight camera keeps in view
    // round this one, world units (a boss's larger body).
    virtual float CameraReach() const { return 0; }

protected:
    // What a side does after the shared part of a death.
    virtual void AfterDeath() {}
};
