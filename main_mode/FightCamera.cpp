#include "main_mode/FightCamera.h"

#include <algorithm>

#include "main_mode/Boss.h"
#include "main_mode/BossAttack.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Object.h"

namespace {
float Reach(const CharacterBase& fighter) {
    const auto* boss = dynamic_cast<const Boss*>(&fighter);
    if (!boss) return 0;
    float reach = 0;
    for (const BossAttack* part : boss->attacks) reach = std::max(reach, part->reach);
    return reach;
}
}  // namespace

void FightCamera::Subjects(std::vector<Subject>& out) const {
    const GameManager* gm = GameManager::instance();
    if (!gm) return;
    auto add = [&out](const CharacterBase* fighter) {
        if (fighter && !fighter->destroyed) out.push_back({fighter->object().transform.position(), Reach(*fighter)});
    };
    for (const PlayerSpinner* p : gm->players) add(p);
    for (const CharacterBase* e : gm->enemies) add(e);
}

bool FightCamera::FightRunning() const {
    const GameManager* gm = GameManager::instance();
    return gm && gm->fightStartedBool && !gm->fightEndedBool;
}

bool FightCamera::FightEnded() const {
    const GameManager* gm = GameManager::instance();
    return gm && gm->fightEndedBool;
}
