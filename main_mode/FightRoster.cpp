/*
 * Reaches the level's fighters through the current LevelState. Enemies hands out the live list, so
 * callers append and erase in place, while Players returns a copy whose changes do not reach the
 * level. With no level up, the answers are empty lists and a null parent.
 */
#include "main_mode/FightRoster.h"

#include "main_mode/LevelState.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

std::vector<CharacterBase*>& FightRoster::Enemies() {
    if (LevelState* game = LevelState::instance()) return game->enemies;
    // Without a main scene nothing may keep what is appended here.
    static std::vector<CharacterBase*> none;
    // Clearing on every call also empties what a reference from an earlier call shows.
    none.clear();
    return none;
}

std::vector<PlayerSpinner*> FightRoster::Players() {
    const LevelState* game = LevelState::instance();
    return game ? game->players : std::vector<PlayerSpinner*>{};
}

eng::Object* FightRoster::SpinnerParent() {
    const LevelState* game = LevelState::instance();
    return game ? game->playerSpinnerParent : nullptr;
}

namespace {

BattlePhysics::FighterSample Sample(const CharacterBase& f, const char* side) {
    return {side, f.level, f.health, f.object().transform.position(), f.rb ? f.rb->velocity() : eng::Vec3{}};
}

}  // namespace

std::vector<BattlePhysics::FighterSample> FightRoster::Samples() {
    std::vector<BattlePhysics::FighterSample> out;
    // The engine is checked first, so no instance look-up happens without one.
    const LevelState* gm = eng::Engine::HasCurrent() ? LevelState::instance() : nullptr;
    if (!gm) return out;
    for (const PlayerSpinner* p : gm->players) out.push_back(Sample(*p, "player"));
    for (const CharacterBase* e : gm->enemies) out.push_back(Sample(*e, "enemy"));
    return out;
}
