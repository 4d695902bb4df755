#pragma once
#include <array>
#include <vector>

#include "content/PowerUpCatalog.h"

class PowerUpManager;
namespace eng {
class Random;
}

// The level-up screen's draw: which power-ups the three cards show and what
// is left for the free offer.
class LevelUpCardDraw {
public:
    struct Situation {
        int xpLevel = 1;
        int numOfAttempts = 0;       // of the current run
        int spawnIndexWithBonus = 0;  // the spawn upgrade is offered only at 0 or 1
        bool allAtFullHealth = false;
    };
    struct Result {
        std::array<const PowerUpInfo*, 3> cards{};  // null: no entry left for that card
        std::vector<const PowerUpInfo*> finalPowerUps;  // the free offer's pool
    };

    // Every entry that may be offered now, stackable ones first, each once.
    static std::vector<const PowerUpInfo*> Candidates(const PowerUpManager& owned, const Situation& s);
    static Result Draw(const PowerUpManager& owned, const Situation& s, eng::Random& random);
    static void RemoveDuplicatedCards(std::vector<const PowerUpInfo*>& list, PowerUpTypes type);
};
