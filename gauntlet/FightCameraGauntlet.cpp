#include "gauntlet/FightCameraGauntlet.h"

#include <algorithm>

#include "gauntlet/BossSpinnerGauntlet.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "platform/core/Object.h"
#include "platform/physics/CircleCollider.h"

namespace {
constexpr float kPlainRadius = 0.5f;  // a plain fighter's radius, covered by the fighter margin

// How far a boss's body reaches past a plain fighter's.
float Reach(const CharacterBaseGauntlet& fighter) {
    if (!dynamic_cast<const BossSpinnerGauntlet*>(&fighter) || !fighter.sphereCollider) return 0;
    return std::max(fighter.sphereCollider->radius - kPlainRadius, 0.0f);
}
}  // namespace

void FightCameraGauntlet::Subjects(std::vector<Subject>& out) const {
    const RunState* gm = RunState::instance();
    if (!gm) return;
    auto add = [&out](const CharacterBaseGauntlet* fighter) {
        if (fighter && !fighter->dead) out.push_back({fighter->object().transform.position(), Reach(*fighter)});
    };
    for (const PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners) add(p);
    for (const SpinnerBaseGauntlet* e : gm->spawnedEnemySpinners) add(e);
}

bool FightCameraGauntlet::FightRunning() const {
    const RunState* gm = RunState::instance();
    return gm && gm->currentGameState == GameStates::fight;
}

bool FightCameraGauntlet::FightEnded() const {
    const FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance();
    return fight && fight->fightEnded;
}
