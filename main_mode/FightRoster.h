#pragma once
#include <vector>

#include "arena/BattlePhysics.h"

namespace eng {
class Object;
}
class CharacterBase;
class PlayerSpinner;

// GameManager's fighters as the enemy generators see them: the enemy roster
// (an empty one when no main scene is up), the player spinners, and the
// parent of created fighters. Below the generators, so none of them needs
// the level-start dispatch.
class FightRoster {
public:
    static std::vector<CharacterBase*>& Enemies();
    static std::vector<PlayerSpinner*> Players();
    static eng::Object* SpinnerParent();
    // Both rosters, players first, for the arena's fighter report.
    static std::vector<BattlePhysics::FighterSample> Samples();
};
