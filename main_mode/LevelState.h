#pragma once
#include <string>
#include <vector>

#include "content/SpinnerCatalog.h"
#include "platform/core/Signal.h"

namespace eng {
class Object;
}
class CharacterBase;
class PlayerSpinner;

// The running level's rosters, fight state and wallet, as the fighters, the
// board's helpers and the interface read them. GameManager is its one
// implementation; reading it here keeps those files from including the
// controller, which includes them.
class LevelState {
public:
    static inline const std::string defaultSpinnerName = "Top1";

    // The current level (GameManager::instance()), or null.
    static LevelState* instance() { return current_ ? current_() : nullptr; }

    // Rosters. Template i is the spinner of level index i.
    std::vector<SpinnerTemplate> playersPrefebs;
    std::vector<SpinnerTemplate> enemyPrefebs;
    std::vector<PlayerSpinner*> players;
    std::vector<CharacterBase*> enemies;
    eng::Object* playerSpinnerParent = nullptr;

    // Fight state, owned by the level flow; the board is only handled while
    // neither is set. A scene runs exactly one fight: fightEndedBool never
    // returns to false.
    bool fightStartedBool = false;
    bool fightEndedBool = false;
    // Raised when the fight starts and when it ends (bosses compute their
    // scrap reward at the start).
    eng::Signal<> fightStarted;
    eng::Signal<> fightEnded;
    // Raised once for each enemy spinner or boss as it is defeated.
    eng::Signal<const CharacterBase&> enemyDestroyed;
    // Shown behind the arena, one at a time by the level index.
    std::vector<eng::Object*> backgrounds;

    float coinCount = 0;  // the live coin wallet (stored as TotalCoinsFloat)

    virtual void AddMoney(int value) = 0;
    virtual void CheckForGauntletMode(bool levelstartCanvasCheck) = 0;

protected:
    using Lookup = LevelState* (*)();
    explicit LevelState(Lookup current) { current_ = current; }
    virtual ~LevelState() = default;

private:
    static inline Lookup current_ = nullptr;
};
