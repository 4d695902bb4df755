/*
 * Hits lower the health, redraw the bar and lead to a death that happens once. The shared part of
 * a death comes first, then the side's own AfterDeath, and the object is hidden a little later.
 */
#include "gauntlet/CharacterBaseGauntlet.h"

#include <algorithm>

#include "arena/HealthBar.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"

void CharacterBaseGauntlet::Start() { UpdateHealthBar(); }

void CharacterBaseGauntlet::GetHit(float amount, CharacterBaseGauntlet*, bool) {
    if (dead || invulnerable) return;
    health -= amount;
    UpdateHealthBar();
    if (health <= 0) Die();
}

void CharacterBaseGauntlet::Die() {
    // The flag is set before AfterDeath runs, so a nested call ends here.
    if (dead) return;
    dead = true;
    if (sphereCollider) sphereCollider->SetEnabled(false);
    if (healthBar) healthBar->object().SetActive(false);
    AfterDeath();
    Invoke("HideDead", kHideDelay, [this] { object().SetActive(false); });
}

void CharacterBaseGauntlet::SetHealth(float input) {
    health = input;
    healthBeforeEffects = input;
    UpdateHealthBar();
}

void CharacterBaseGauntlet::UpdateHealthBar() {
    // The floor on maxHealth avoids a division by zero, and overkill shows as an empty bar.
    if (healthBar) healthBar->UpdateHealthBar(std::clamp(health / std::max(maxHealth, 0.001f), 0.0f, 1.0f));
}
