#pragma once
#include <cstdint>

#include "platform/core/Random.h"

// The game's one seedable generator. Every game-state draw goes through it so
// that a run started with the same seed plays the same way.
class GameRandom {
public:
    static eng::Random& Get();
    static void Seed(uint64_t seed);
};
