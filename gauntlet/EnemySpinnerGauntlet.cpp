#include "gauntlet/EnemySpinnerGauntlet.h"

#include "arena/HealthBar.h"
#include "arena/Layers.h"
#include "foundation/GameRandom.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

void EnemySpinnerGauntlet::Awake() {
    if (healthBar) healthBar->InitializeHealthBar(HealthBar::kEnemyColor);
    healthBeforeEffects = health;
}

void EnemySpinnerGauntlet::FindEnemy() {
    GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    if (!gm) return;
    std::vector<PlayerSpinnerGauntlet*> live;
    for (PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners)
        if (!p->dead) live.push_back(p);
    if (!live.empty()) currentEnemy = live[static_cast<size_t>(GameRandom::Get().Range(0, static_cast<int>(live.size())))];
}

void EnemySpinnerGauntlet::AfterDeath() {
    if (rb) {
        rb->SetKinematic(false);
        rb->useGravity = true;
        rb->fallThroughFloor = true;
        eng::Random& r = GameRandom::Get();
        rb->AddForce({0, static_cast<float>(r.Range(15, 25)), 0}, eng::ForceMode::VelocityChange);
        rb->AddForce({0, 0, -static_cast<float>(r.Range(8, 12))}, eng::ForceMode::Force);
    }
    object().layer = Layers::kFlyingOut;
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->EnemyGone(*this);
}
