#include "main_mode/FightRoster.h"

#include "main_mode/GameManager.h"

std::vector<CharacterBase*>& FightRoster::Enemies() {
    if (GameManager* game = GameManager::instance()) return game->enemies;
    // Without a main scene nothing may keep what is appended here.
    static std::vector<CharacterBase*> none;
    none.clear();
    return none;
}

std::vector<PlayerSpinner*> FightRoster::Players() {
    const GameManager* game = GameManager::instance();
    return game ? game->players : std::vector<PlayerSpinner*>{};
}

eng::Object* FightRoster::SpinnerParent() {
    const GameManager* game = GameManager::instance();
    return game ? game->playerSpinnerParent : nullptr;
}
